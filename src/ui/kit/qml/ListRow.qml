import QtQuick
import Zv.Kit

// One row of a list: a tile, a title with a line under it, and room on the right for numbers or a
// button.
Card {
    id: root

    property alias tile: picture
    property string title: ""
    property string subtitle: ""
    property color titleColor: Theme.text
    default property alias trailing: right.data
    property real trailingWidth: 0
    signal clicked()

    implicitHeight: 76
    padding: 6
    edgeColor: area.pressed ? Theme.goldTop : Theme.cardEdge
    scale: area.pressed ? 0.98 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.clicked()
    }
    Tile {
        id: picture
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height
        height: parent.height
    }
    Column {
        anchors.left: picture.right
        anchors.leftMargin: Theme.pad
        anchors.right: right.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Caption {
            width: parent.width
            text: root.title
            color: root.titleColor
            font.pixelSize: Theme.textLarge - 1
            font.weight: Font.DemiBold
        }
        Caption {
            visible: root.subtitle !== ""
            width: parent.width
            text: root.subtitle
            quiet: true
            font.pixelSize: Theme.textSmall + 1
        }
    }
    Item {
        id: right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.trailingWidth
    }
}
