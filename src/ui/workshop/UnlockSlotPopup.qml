import QtQuick
import Zv.Kit
import Zv.Shell
import Zv.Workshop

// Unlocks the next locked slot of its kind: the price in gold or gems, and the unlock button (or the
// get-gems button in its place while the gems are short).
Dialog {
    id: root

    property UnlockSlotState popup: null

    visible: !!popup && popup.activeInHierarchy
    opacity: popup ? popup.screen.group.alpha : 0
    title: popup && popup.forGems ? "Unlock a gem slot" : "Unlock a slot"
    cardHeight: 230
    closeButton: root.popup ? root.popup.closeButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.pad
        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            quiet: true
            text: "One more job can run at the same time."
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Icon {
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                picture: root.popup ? root.popup.costIcon : null
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                label: root.popup ? root.popup.cost : null
                font.pixelSize: Theme.textLarge
            }
        }
        MainButton {
            objectName: "unlockButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 160
            visible: !!root.popup && root.popup.unlockButton.shown
            text: "Unlock"
            button: root.popup ? root.popup.unlockButton : null
        }
        UIGetGemsButton {
            anchors.horizontalCenter: parent.horizontalCenter
            getGems: root.popup ? root.popup.getGemsButton : null
        }
    }
}
