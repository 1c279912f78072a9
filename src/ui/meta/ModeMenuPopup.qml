pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Meta

// The game modes for a new guild, three to a row. A mode still locked shows under its grey cover.
Dialog {
    id: root

    property ModeMenuState popup: null

    visible: !!popup && popup.active
    opacity: popup ? popup.screen.group.alpha : 0
    title: "New Guild"
    cardHeight: 470
    closeButton: root.popup ? root.popup.closeButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.gap
        Caption {
            width: parent.width
            quiet: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.textSmall + 1
            text: "Choose how the new guild plays."
        }
        Grid {
            id: grid
            columns: 3
            spacing: Theme.gap
            readonly property real cell: (parent.width - 2 * spacing) / 3
            Repeater {
                model: root.popup ? root.popup.modes : []
                Item {
                    id: entry
                    required property ModeButtonState modelData
                    readonly property bool locked: !!modelData.cover && modelData.cover.shown
                    width: grid.cell
                    height: 112
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: Theme.well
                        border.color: Theme.cardEdge
                        scale: press.pressed ? 0.95 : 1
                        Behavior on scale { NumberAnimation { duration: Theme.quick } }
                    }
                    MouseArea {
                        id: press
                        objectName: "mode" + entry.modelData.mode
                        property ButtonState button: entry.modelData.button
                        anchors.fill: parent
                        onClicked: button.click()
                    }
                    Tile {
                        id: tile
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: Theme.gap
                        width: 56
                        height: 56
                        enabled: false
                        picture: entry.modelData.icon
                        grey: entry.locked
                        rarity: entry.locked ? 0 : 3
                    }
                    Caption {
                        anchors.top: tile.bottom
                        anchors.topMargin: 4
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        font.pixelSize: Theme.textSmall + 1
                        quiet: entry.locked
                        label: entry.modelData.name
                    }
                    // The grey cover of a mode that a victory opens.
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: Theme.shade
                        visible: entry.locked
                        Icon {
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: 6
                            width: 22
                            height: 22
                            name: "padlock"
                            topColor: Theme.quietText
                            bottomColor: Theme.disabled
                        }
                    }
                }
            }
        }
    }
}
