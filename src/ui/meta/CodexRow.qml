import QtQuick
import Zv.Kit
import Zv.Meta

// One row of the codex list: the entry's picture in its frame (gold when selected) and its title.
Item {
    id: root

    property CodexEntryState node: null
    readonly property bool selected: !!node && node.selected
    readonly property ButtonState button: node ? node.button : null

    objectName: "codexRow"

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        scale: area.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        color: root.selected ? Theme.selectedTab : Theme.cardBottom
        border.width: root.selected ? 2 : Theme.edge
        border.color: root.node && root.node.borderImage.shown ? root.node.borderImage.bottom : Theme.cardEdge

        Tile {
            id: picture
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 12
            height: width
            picture: root.node ? root.node.mainImage : null
            rarity: root.selected ? 4 : 1
        }
        Caption {
            anchors.left: picture.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.weight: root.selected ? Font.Bold : Font.Normal
            color: root.selected ? Theme.title : Theme.text
            label: root.node ? root.node.title : null
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: if (root.button) root.button.click()
        }
    }
}
