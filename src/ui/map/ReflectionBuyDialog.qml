import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Shell

// The dialog that sells one daily reflection kind: its mirror, what it brings and the gems it costs;
// the get-gems button takes the buy button's place while the gems are short.
Panel {
    id: root

    property ReflectionBuyPanelState dialog: null

    node: dialog
    group: dialog ? dialog.screen.group : null
    pose: dialog ? dialog.pose : null
    anchors.fill: parent

    Dialog {
        title: root.dialog ? root.dialog.title.text : ""
        cardHeight: 380
        closeButton: root.dialog ? root.dialog.closeButton : null

        Column {
            anchors.fill: parent
            spacing: Theme.gap

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                height: 100
                picture: root.dialog ? root.dialog.picture : null
                shadow: true
            }
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 5
                label: root.dialog ? root.dialog.description : null
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Icon {
                    width: 22
                    height: 22
                    name: "cut-diamond"
                    topColor: Theme.gem
                    bottomColor: Theme.progress
                }
                Caption {
                    height: 22
                    label: root.dialog ? root.dialog.gemCostText : null
                    font.weight: Font.Bold
                }
            }
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.7
                height: buy.implicitHeight
                MainButton {
                    id: buy
                    objectName: "buyReflections"
                    anchors.fill: parent
                    button: root.dialog ? root.dialog.buyButton : null
                    text: "Unlock"
                }
                UIGetGemsButton {
                    anchors.fill: parent
                    getGems: root.dialog ? root.dialog.getGemsButton : null
                }
            }
        }
    }
}
