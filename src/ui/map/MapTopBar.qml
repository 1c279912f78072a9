import QtQuick
import Zv.Kit
import Zv.Map

// The bar over an area page: the way back to the world map, the area's name between the arrows to the
// previous and next paid areas, and the fight boost with its time left.
Item {
    id: root

    property MapTopBarState bar: null

    height: Theme.touch + 12

    Card {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        padding: 0

        IconButton {
            id: back
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            name: "return-arrow"
            topColor: Theme.text
            bottomColor: Theme.quietText
            button: root.bar ? root.bar.worldMap : null
        }
        IconButton {
            id: previous
            anchors.left: back.right
            anchors.verticalCenter: parent.verticalCenter
            name: "plain-arrow"
            rotation: 90
            topColor: Theme.goldTop
            bottomColor: Theme.goldBottom
            button: root.bar ? root.bar.previous : null
        }
        Caption {
            anchors.left: previous.right
            anchors.right: next.left
            anchors.verticalCenter: parent.verticalCenter
            heading: true
            horizontalAlignment: Text.AlignHCenter
            label: root.bar ? root.bar.areaName : null
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textLarge
        }
        IconButton {
            id: next
            anchors.right: boost.visible ? boost.left : parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "plain-arrow"
            rotation: -90
            topColor: Theme.goldTop
            bottomColor: Theme.goldBottom
            button: root.bar ? root.bar.next : null
        }
        // The fight boost: the advert that speeds fights up, or the time the boost has left.
        Item {
            id: boost
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Theme.touch
            visible: !!root.bar && !!root.bar.boostBlock && root.bar.boostBlock.shown
            IconButton {
                anchors.centerIn: parent
                visible: !!root.bar && !!root.bar.boost && root.bar.boost.shown
                name: "sprint"
                topColor: Theme.gem
                bottomColor: Theme.progress
                button: root.bar ? root.bar.boost : null
            }
            Column {
                anchors.centerIn: parent
                visible: !!root.bar && !!root.bar.boostTimer && root.bar.boostTimer.shown
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 24
                    height: 24
                    name: "sprint"
                    topColor: Theme.gem
                    bottomColor: Theme.progress
                }
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: root.bar ? root.bar.boostTimer : null
                    font.pixelSize: Theme.textSmall
                }
            }
        }
    }
}
