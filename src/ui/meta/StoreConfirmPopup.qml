import QtQuick
import Zv.Kit
import Zv.Meta

// Asks before an upgrade is bought: what the next level brings and its price.
Dialog {
    id: root

    property StoreConfirmState popup: null

    visible: !!popup && popup.active
    opacity: popup ? popup.screen.group.alpha : 0
    title: popup ? popup.title.text : ""
    cardHeight: 270
    closeButton: root.popup ? root.popup.cancelButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.gap
        Tile {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.tile
            height: Theme.tile
            picture: root.popup ? root.popup.icon : null
        }
        Caption {
            width: parent.width
            height: 54
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            label: root.popup ? root.popup.text : null
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            QuietButton {
                implicitWidth: 130
                text: "Cancel"
                button: root.popup ? root.popup.cancelButton : null
            }
            MainButton {
                objectName: "confirmButton"
                implicitWidth: 150
                text: "Buy"
                button: root.popup ? root.popup.confirmButton : null
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.pad
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    Icon { width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter; name: "cut-diamond"; topColor: Theme.gem; bottomColor: Theme.gem }
                    Caption { font.weight: Font.Bold; color: Theme.darkText; label: root.popup ? root.popup.cost : null }
                }
            }
        }
    }
}
