import QtQuick
import Zv.Kit
import Zv.Meta

// Asks before a guild is deleted, naming it.
Dialog {
    id: root

    property SaveSlotDeleteState popup: null

    visible: !!popup && popup.active
    opacity: popup ? popup.screen.group.alpha : 0
    title: "Delete Guild"
    cardHeight: 250
    closeButton: root.popup ? root.popup.cancelButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.gap
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            name: "hazard-sign"
            topColor: Theme.loss
            bottomColor: Theme.loss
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
                implicitWidth: 120
                text: "Keep"
                button: root.popup ? root.popup.cancelButton : null
            }
            MainButton {
                objectName: "deleteGuildButton"
                implicitWidth: 170
                text: "Delete"
                button: root.popup ? root.popup.confirmButton : null
            }
        }
    }
}
