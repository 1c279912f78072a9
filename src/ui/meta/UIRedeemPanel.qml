import QtQuick
import Zv.Kit
import Zv.Meta

// The code panel: a field for the code, which also shows the answer, and the button that redeems it.
Item {
    id: root

    property RedeemPanelState panel: null

    anchors.fill: parent
    visible: !!panel && panel.activeInHierarchy
    opacity: panel ? panel.screen.group.alpha : 0

    Dialog {
        title: "Redeem a code"
        cardHeight: 250
        closeButton: root.panel ? root.panel.closeButton : null

        Column {
            anchors.fill: parent
            spacing: Theme.gap
            Row {
                width: parent.width
                spacing: Theme.gap
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    name: "key"
                    topColor: Theme.gold
                    bottomColor: Theme.goldBottom
                    shadow: true
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 40 - Theme.gap
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    quiet: true
                    text: "Codes come with news of the guild. Each gives its reward once."
                }
            }
            TextField {
                objectName: "redeemInput"
                width: parent.width
                input: root.panel ? root.panel.input : null
            }
            MainButton {
                objectName: "redeemConfirm"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Redeem"
                button: root.panel ? root.panel.confirmButton : null
            }
        }
    }
}
