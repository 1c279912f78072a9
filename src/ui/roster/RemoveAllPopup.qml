import QtQuick
import Zv.Kit
import Zv.Roster

// Asks before taking runes, gear or infusions off every hero.
Dialog {
    id: root

    property RemoveAllState popup: null

    visible: !!popup && popup.active
    opacity: popup ? popup.screen.group.alpha : 0
    title: popup ? popup.title.text : ""
    cardHeight: 220
    closeButton: root.popup ? root.popup.cancelButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.pad
        Caption {
            width: parent.width
            height: 64
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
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
                implicitWidth: 130
                text: "Unequip"
                button: root.popup ? root.popup.confirmButton : null
            }
        }
    }
}
