import QtQuick
import Zv.Kit
import Zv.Map

// The dialog that sells an area: its picture and name, what waits there, the gems it gives and the
// gold it costs.
Panel {
    id: root

    property UnlockAreaPanelState dialog: null

    node: dialog
    group: dialog ? dialog.screen.group : null
    pose: dialog ? dialog.pose : null
    anchors.fill: parent

    Dialog {
        title: root.dialog ? root.dialog.title.text : ""
        cardHeight: 330
        closeButton: root.dialog ? root.dialog.closeButton : null

        Column {
            anchors.fill: parent
            spacing: Theme.gap

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                height: 110
                picture: root.dialog ? root.dialog.background : null
                shadow: true
            }
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                label: root.dialog ? root.dialog.description : null
            }
            // The gems the area gives, with the top bar's own gem.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Caption {
                    label: root.dialog ? root.dialog.gemsReward : null
                    height: 22
                }
                Icon {
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    name: "cut-diamond"
                    topColor: Theme.gem
                    bottomColor: Theme.progress
                }
            }
            // The price rides on the button, as every purchase's does.
            MainButton {
                objectName: "unlockButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.7
                button: root.dialog ? root.dialog.unlockButton : null
                text: "Unlock"
                price: root.dialog ? root.dialog.goldCost : null
            }
        }
    }
}
