import QtQuick
import Zv.Kit
import Zv.Workshop

// Buys the missing amount of an enhancement material for gold.
Item {
    id: root

    property BuyEnhancementState popup: null

    anchors.fill: parent
    visible: !!popup && popup.activeInHierarchy
    opacity: popup ? popup.screen.group.alpha : 0

    Dialog {
        title: "Buy materials"
        cardHeight: 250
        closeButton: root.popup ? root.popup.closeButton : null

        Column {
            anchors.fill: parent
            spacing: Theme.pad
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Rectangle {
                    width: Theme.tile
                    height: Theme.tile
                    radius: Theme.tileRadius
                    color: Theme.well
                    border.width: Theme.edge
                    border.color: Theme.cardEdge
                    Icon {
                        anchors.fill: parent
                        anchors.margins: 10
                        picture: root.popup ? root.popup.icon : null
                        shadow: true
                    }
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.popup ? root.popup.multipleText : null
                    font.pixelSize: Theme.textLarge
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Icon {
                    width: 22
                    height: 22
                    anchors.verticalCenter: parent.verticalCenter
                    name: "two-coins"
                    topColor: Theme.goldTop
                    bottomColor: Theme.goldBottom
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.popup ? root.popup.text : null
                    font.pixelSize: Theme.textLarge
                }
            }
            MainButton {
                objectName: "buyButton"
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: 160
                text: "Buy"
                button: root.popup ? root.popup.button : null
            }
        }
    }
}
