import QtQuick
import Zv.Kit
import Zv.Shell

// The reward dialog: the reward drawn large with its amount, a line under the title, and the
// watch-again button for the adverts that can be watched again.
Panel {
    id: root

    property RewardDialogState dialog: null

    // Where the gold picture sits in the window: the coins and gems of a reward fly from there.
    function placeReward() {
        if (!dialog || goldPicture.width <= 0)
            return
        dialog.placeReward(goldPicture.mapToItem(root, goldPicture.width / 2, goldPicture.height / 2))
    }

    node: dialog
    group: dialog ? dialog.screen.group : null
    pose: dialog ? dialog.pose : null
    anchors.fill: parent
    onHeightChanged: placeReward()
    onVisibleChanged: placeReward()

    component Digits: Row {
        id: digits
        property FontTextState digitText: null
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: digits.digitText ? digits.digitText.glyphs : []
            delegate: Text {
                required property string modelData
                visible: modelData !== ""
                text: modelData
                textFormat: Text.PlainText
                color: Theme.title
                style: Text.Outline
                styleColor: Theme.darkText
                font.family: Theme.numberFont
                font.pixelSize: Theme.titleSize + 4
                font.weight: Font.Bold
            }
        }
    }

    Dialog {
        title: root.dialog ? root.dialog.title.text : ""
        cardHeight: column.implicitHeight + 84
        closeButton: root.dialog ? root.dialog.closeButton : null

        Column {
            id: column
            width: parent.width
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 104
                visible: !!root.dialog && (root.dialog.goldImage.shown || root.dialog.potionImage.shown
                                           || root.dialog.timerImage.shown || root.dialog.workshopImage.shown)

                Rectangle {
                    anchors.centerIn: parent
                    width: 96
                    height: 96
                    radius: 48
                    color: Theme.glow
                }
                Icon {
                    id: goldPicture
                    anchors.centerIn: parent
                    width: 72
                    height: 72
                    picture: root.dialog ? root.dialog.goldImage : null
                    topColor: Theme.gold
                    bottomColor: Theme.goldBottom
                    shadow: true
                    onWidthChanged: root.placeReward()
                }
                Icon {
                    id: gemPicture
                    anchors.centerIn: parent
                    width: 72
                    height: 72
                    picture: root.dialog ? root.dialog.potionImage : null
                    topColor: Theme.gem
                    bottomColor: Theme.progress
                    shadow: true
                }
                Icon {
                    id: timerPicture
                    anchors.centerIn: parent
                    width: 72
                    height: 72
                    picture: root.dialog ? root.dialog.timerImage : null
                    topColor: Theme.title
                    bottomColor: Theme.goldBottom
                    shadow: true
                }
                Icon {
                    id: workshopPicture
                    anchors.centerIn: parent
                    width: 72
                    height: 72
                    picture: root.dialog ? root.dialog.workshopImage : null
                    topColor: Theme.title
                    bottomColor: Theme.progress
                    shadow: true
                }
                Digits {
                    anchors.bottom: parent.bottom
                    digitText: root.dialog ? root.dialog.goldText : null
                }
                Digits {
                    anchors.bottom: parent.bottom
                    digitText: root.dialog ? root.dialog.gemsText : null
                }
            }
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                label: root.dialog ? root.dialog.description : null
                visible: text !== ""
                wrapMode: Text.WordWrap
            }
            MainButton {
                objectName: "watchAgainButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !!root.dialog && root.dialog.watchAgainButton.shown
                button: root.dialog ? root.dialog.watchAgainButton : null
                text: "Watch again"
            }
        }
    }
}
