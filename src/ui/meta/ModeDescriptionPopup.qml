import QtQuick
import Zv.Kit
import Zv.Meta

// The chosen mode: its picture, its name and what it changes (or what opens it), and the button that
// makes the new guild, dim while the mode is locked or the slots are full.
Dialog {
    id: root

    property ModeDescriptionState popup: null

    visible: !!popup && popup.active
    opacity: popup ? popup.screen.group.alpha : 0
    title: popup ? popup.title.text : ""
    cardHeight: 330
    closeButton: root.popup ? root.popup.cancelButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.gap
        Tile {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.tile
            height: Theme.tile
            rarity: 3
            picture: root.popup ? root.popup.icon : null
        }
        Caption {
            width: parent.width
            height: 96
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.WordWrap
            maximumLineCount: 5
            label: root.popup ? root.popup.text : null
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            QuietButton {
                implicitWidth: 120
                text: "Cancel"
                button: root.popup ? root.popup.cancelButton : null
            }
            MainButton {
                objectName: "createGuildButton"
                implicitWidth: 170
                text: "Create Guild"
                button: root.popup ? root.popup.confirmButton : null
            }
        }
    }
}
