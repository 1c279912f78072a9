import QtQuick
import Zv.Kit

// A square picture in a frame of its rarity's colour, with a soft shadow and an optional corner
// note ("+3"). Press feedback shows at once.
Item {
    id: root

    property PictureState picture: null
    // Left unset, each part is the picture's, as the Icon's.
    property string name: ""
    property var topColor: undefined
    property var bottomColor: undefined
    property var grey: undefined
    property int rarity: 1
    property string note: ""
    property ButtonState button: null
    readonly property bool pressed: area.pressed
    signal clicked()

    implicitWidth: Theme.tile
    implicitHeight: Theme.tile
    visible: !picture || picture.shown

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.tileRadius
        color: Theme.rarityFill(root.rarity)
        border.color: art.shownGrey ? Theme.disabled : Theme.rarityFrame(root.rarity)
        border.width: 2
        scale: area.pressed ? 0.94 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Icon {
            id: art
            anchors.fill: parent
            anchors.margins: parent.width * 0.14
            picture: root.picture
            name: root.name
            topColor: root.topColor
            bottomColor: root.bottomColor
            grey: root.grey
            shadow: true
        }
    }

    Rectangle {
        visible: root.note !== ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -4
        width: Math.max(height, noteText.implicitWidth + 8)
        height: 18
        radius: 9
        color: Theme.bar
        border.color: Theme.cardEdge

        Text {
            id: noteText
            anchors.centerIn: parent
            text: root.note
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.textFont
            font.pixelSize: Theme.textSmall
            font.weight: Font.Bold
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !root.button || root.button.interactable
        onClicked: {
            if (root.button)
                root.button.click()
            root.clicked()
        }
    }
}
