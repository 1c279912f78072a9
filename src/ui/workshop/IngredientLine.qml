import QtQuick
import Zv.Kit
import Zv.Workshop

// One ingredient: the material's picture, held against needed, and a plus mark when the missing
// amount can be bought. A tap buys or shows the material's card.
Item {
    id: root

    property IngredientLineState line: null

    implicitWidth: 56
    implicitHeight: 62
    visible: !!line && line.active

    Rectangle {
        id: square
        width: 40
        height: 40
        anchors.horizontalCenter: parent.horizontalCenter
        radius: Theme.tileRadius
        color: Theme.well
        border.width: Theme.edge
        border.color: Theme.cardEdge
        Icon {
            anchors.fill: parent
            anchors.margins: 6
            picture: root.line ? root.line.icon : null
            shadow: true
        }
        Rectangle {
            visible: !!root.line && root.line.plusIcon.shown
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -4
            width: 16
            height: 16
            radius: 8
            color: Theme.gain
            Text {
                anchors.centerIn: parent
                text: "+"
                textFormat: Text.PlainText
                color: Theme.darkText
                font.family: Theme.textFont
                font.pixelSize: Theme.textNormal
                font.weight: Font.Bold
            }
        }
    }
    Caption {
        anchors.top: square.bottom
        anchors.topMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        label: root.line ? root.line.quantityText : null
        font.pixelSize: Theme.textSmall
    }
    PressArea {
        anchors.fill: parent
        button: root.line ? root.line.button : null
    }
}
