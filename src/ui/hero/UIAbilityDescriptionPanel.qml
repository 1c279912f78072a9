import QtQuick
import Zv.Kit
import Zv.Hero

// The popup that describes one ability: its picture and name, its text, the switch between simple and
// detailed texts while it is offered, and a button to the stats of the ability. Opened from a slot of
// the team setup it leaves the screen behind it pressable, so a second tap on the slot goes through;
// opened otherwise, a shade takes every press and closes it.
Item {
    id: root

    property AbilityDescriptionState panel: null
    readonly property bool blocking: !!panel && panel.raycastBlocker.shown

    anchors.fill: parent
    visible: !!panel && panel.active
    opacity: panel ? panel.screen.group.alpha : 0

    Rectangle {
        objectName: "shade"
        anchors.fill: parent
        visible: root.blocking
        color: Theme.shade
        PressArea {
            anchors.fill: parent
            button: root.panel ? root.panel.close : null
        }
    }

    Card {
        id: card
        objectName: "abilityCard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.tabBarHeight + Theme.pad
        width: parent.width - 4 * Theme.pad
        height: content.implicitHeight + 2 * Theme.pad

        MouseArea { anchors.fill: parent }

        Column {
            id: content
            width: parent.width
            spacing: Theme.gap

            Item {
                width: parent.width
                height: Math.max(picture.height, name.implicitHeight)
                Icon {
                    id: picture
                    picture: root.panel ? root.panel.abilityIcon : null
                    width: 56
                    height: 56
                    shadow: true
                }
                Caption {
                    id: name
                    anchors.left: picture.right
                    anchors.leftMargin: Theme.pad
                    anchors.right: closer.left
                    anchors.verticalCenter: picture.verticalCenter
                    heading: true
                    wrapMode: Text.WordWrap
                    label: root.panel ? root.panel.abilityName : null
                }
                IconButton {
                    id: closer
                    anchors.right: parent.right
                    anchors.verticalCenter: picture.verticalCenter
                    name: "cancel"
                    button: root.panel ? root.panel.close : null
                }
            }
            Caption {
                width: parent.width
                label: root.panel ? root.panel.abilityDescription : null
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                lineHeight: 1.15
            }
            Row {
                width: parent.width
                spacing: Theme.pad
                Switch {
                    width: parent.width - stats.width - Theme.pad
                    text: "Detailed texts"
                    toggle: root.panel ? root.panel.showAbilityDetails : null
                }
                QuietButton {
                    id: stats
                    implicitWidth: 110
                    text: "Stats"
                    button: root.panel ? root.panel.helpButton : null
                }
            }
        }
    }
}
