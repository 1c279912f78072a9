import QtQuick
import Zv.Kit
import Zv.Shell
import Zv.Meta

// Asks before the second page of save slots is bought; the get-gems button stands in for the buy
// button while gems are short.
Dialog {
    id: root

    property SaveSlotPurchaseState popup: null

    visible: !!popup && popup.active
    opacity: popup ? popup.screen.group.alpha : 0
    title: "More Save Slots"
    cardHeight: 270
    closeButton: root.popup ? root.popup.cancelButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.gap
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            name: "save"
            topColor: Theme.title
            bottomColor: Theme.goldBottom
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
                text: "Cancel"
                button: root.popup ? root.popup.cancelButton : null
            }
            Item {
                width: 170
                height: Theme.touch + 4
                MainButton {
                    objectName: "buySlotsButton"
                    anchors.fill: parent
                    text: "Buy"
                    button: root.popup ? root.popup.confirmButton : null
                    price: root.popup ? root.popup.cost : null
                    priceIcon: "cut-diamond"
                    priceTop: Theme.gem
                    priceBottom: Theme.gem
                }
                UIGetGemsButton {
                    objectName: "slotsGetGemsButton"
                    anchors.fill: parent
                    getGems: root.popup ? root.popup.getGemsButton : null
                }
            }
        }
    }
}
