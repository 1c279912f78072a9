import QtQuick
import Zv.Kit
import Zv.Roster

// One item's square: background, picture, frame, the lucky and worn marks and the corner text; while it
// pulses, a frame in the pulse's tint and a slightly larger square. A tap goes to the item's screen.
Item {
    id: root

    property ItemIconState icon: null

    implicitWidth: Theme.tile
    implicitHeight: Theme.tile
    visible: !!icon && icon.activeInHierarchy
    scale: icon ? icon.scale : 1

    // The authored frames and grounds are plain squares: the ground paints the square in its colour,
    // the frame's second colour is the edge, and the ground takes a little of the edge's colour.
    readonly property color edge: icon && icon.border.icon.length > 0 ? icon.border.bottom : Theme.cardEdge
    readonly property color ground: icon && icon.background.icon.length > 0 ? icon.background.top : Theme.well

    Rectangle {
        anchors.fill: parent
        radius: Theme.tileRadius
        color: Qt.tint(root.ground, Qt.alpha(root.edge, 0.28))
        border.width: 2
        border.color: root.icon && root.icon.scale !== 1 ? root.icon.borderColor : root.edge
    }
    Icon {
        anchors.fill: parent
        anchors.margins: parent.width * 0.16
        picture: root.icon ? root.icon.itemIcon : null
        shadow: true
    }
    Icon {
        visible: !!root.icon && root.icon.luckyItemImage.shown
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 2
        width: parent.width * 0.3
        height: width
        name: "clover"
        topColor: Theme.gain
        bottomColor: Theme.gain
    }
    Icon {
        visible: !!root.icon && root.icon.equippedImage.shown
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        width: parent.width * 0.28
        height: width
        name: "check-mark"
        topColor: Theme.title
        bottomColor: Theme.title
    }
    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 3
        text: root.icon ? root.icon.multiplierText.text : ""
        textFormat: Text.PlainText
        color: Theme.text
        style: Text.Outline
        styleColor: Theme.bar
        font.family: Theme.textFont
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
    }
    MouseArea {
        anchors.fill: parent
        enabled: !!root.icon && root.icon.button.interactable
        onClicked: root.icon.button.click()
    }
}
