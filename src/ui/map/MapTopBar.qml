import QtQuick
import Zv.Kit
import Zv.Map

// The bar over an area page: the way back to the world map, the area's name between the arrows to the
// previous and next paid areas, and the fight boost with its time left.
Item {
    id: root

    property MapTopBarState bar: null
    signal worldMapRequested()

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
            onClicked: root.worldMapRequested()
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
            anchors.right: boost.left
            anchors.verticalCenter: parent.verticalCenter
            name: "plain-arrow"
            rotation: -90
            topColor: Theme.goldTop
            bottomColor: Theme.goldBottom
            button: root.bar ? root.bar.next : null
        }
        IconButton {
            id: boost
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "sprint"
            topColor: Theme.gem
            bottomColor: Theme.progress
            button: root.bar ? root.bar.boost : null
            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: -2
                label: root.bar ? root.bar.boostTimer : null
                font.pixelSize: Theme.textSmall
            }
        }
    }
}
