pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map

// The replay: the heroes on the left and the enemies on the right, front places nearest the middle,
// under the arena's picture. The bars drain snapshot by snapshot, the fallen grey out under a skull and
// the end reads in large letters. A tap anywhere skips to the end, or closes once it is over.
Item {
    id: root

    property FightReplayState panel: null

    anchors.fill: parent
    visible: !!panel && panel.activeInHierarchy
    opacity: panel ? panel.screen.group.alpha : 0

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 1; color: Theme.nightBottom }
        }
    }
    Icon {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: width
        picture: root.panel ? root.panel.backgroundImage : null
        opacity: 0.18
    }

    Caption {
        id: turn
        anchors.top: parent.top
        anchors.topMargin: Theme.pad * 2
        anchors.horizontalCenter: parent.horizontalCenter
        heading: true
        font.pixelSize: Theme.titleLarge
        label: root.panel ? root.panel.turnCounter : null
    }

    // One side: two columns of two places; `mirrored` puts the front column on the left.
    component Side: Grid {
        id: side
        property var icons: []
        property bool mirrored: false
        columns: 2
        rowSpacing: Theme.gap * 2
        columnSpacing: Theme.gap * 2
        // Slots TopFront, BotFront, TopBack, BotBack: front column nearest the middle.
        Repeater {
            model: side.mirrored ? [0, 2, 1, 3] : [2, 0, 3, 1]
            delegate: Item {
                id: cell
                required property int modelData
                readonly property EntityIconState slot: side.icons.length > modelData ? side.icons[modelData] : null
                width: Theme.tile + 6
                height: Theme.tile + 6 + Theme.barHeight + 4
                EntityIcon {
                    id: portrait
                    slot: cell.slot
                }
                Rectangle {
                    width: portrait.width
                    height: width
                    radius: Theme.tileRadius
                    color: Theme.shade
                    opacity: cell.slot && cell.slot.deadImage.shown ? 0.7 : 0
                    visible: portrait.visible
                    Behavior on opacity { NumberAnimation { duration: Theme.calm } }
                }
                Icon {
                    x: (portrait.width - width) / 2
                    y: x
                    width: portrait.width * 0.5
                    height: width
                    name: "broken-skull"
                    topColor: Theme.text
                    bottomColor: Theme.loss
                    visible: portrait.visible && !!cell.slot && cell.slot.deadImage.shown
                    shadow: true
                }
            }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.pad * 2
        Side {
            objectName: "heroes"
            icons: root.panel ? root.panel.leftIcons : []
        }
        Side {
            objectName: "enemies"
            icons: root.panel ? root.panel.rightIcons : []
            mirrored: true
        }
    }

    Card {
        id: result
        objectName: "result"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.16
        width: parent.width * 0.7
        height: 84
        visible: !!root.panel && root.panel.resultScreen.activeInHierarchy
        opacity: root.panel ? root.panel.resultScreen.group.alpha : 0
        Caption {
            anchors.centerIn: parent
            heading: true
            font.pixelSize: Theme.titleLarge + 10
            label: root.panel ? root.panel.text : null
        }
    }

    PressArea {
        anchors.fill: parent
        enabled: !!root.panel && !root.panel.closing
        button: root.panel ? root.panel.tapArea : null
    }
}
