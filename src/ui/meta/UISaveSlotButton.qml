import QtQuick
import Zv.Kit
import Zv.Meta

// One slot button: the mode's picture (a Solo guild's hero), the mode's name, the guild's level with
// the mark of a guild past the ninth area, and the delete control. An empty slot offers a new guild.
Item {
    id: root

    property SaveSlotButtonState slot: null
    readonly property bool filled: !!slot && slot.guildLevel.shown

    height: 96

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        border.width: root.slot && root.slot.current ? 2 : Theme.edge
        border.color: root.slot ? root.slot.backgroundImage.top : Theme.cardEdge
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.cardTop }
            GradientStop { position: 1; color: Theme.cardBottom }
        }
        scale: area.pressed ? 0.96 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }

    MouseArea {
        id: area
        objectName: "saveSlot" + (root.slot ? root.slot.index : -1)
        property ButtonState button: root.slot ? root.slot.button : null
        anchors.fill: parent
        onClicked: if (button) button.click()
    }

    Tile {
        id: picture
        x: Theme.gap + 2
        anchors.verticalCenter: parent.verticalCenter
        width: 58
        height: 58
        visible: root.filled
        picture: root.slot ? root.slot.modeImage : null
        rarity: root.slot && root.slot.current ? 4 : 1
        enabled: false
    }
    Rectangle {
        x: picture.x
        anchors.verticalCenter: parent.verticalCenter
        width: 58
        height: 58
        radius: Theme.tileRadius
        visible: !root.filled
        color: Theme.well
        border.color: Theme.cardEdge
        Text {
            anchors.centerIn: parent
            text: "+"
            color: Theme.quietText
            font.family: Theme.textFont
            font.pixelSize: 30
        }
    }

    Column {
        anchors.left: picture.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.top: parent.top
        anchors.topMargin: Theme.gap
        spacing: 2
        Caption {
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.weight: Font.Bold
            quiet: !root.filled
            label: root.slot ? root.slot.slotText : null
        }
        Caption {
            width: parent.width
            visible: !root.filled
            quiet: true
            font.pixelSize: Theme.textSmall
            text: "Start a new guild"
        }
        Caption {
            visible: !!root.slot && root.slot.current
            color: Theme.title
            font.pixelSize: Theme.textSmall
            text: "Playing"
        }
    }

    Row {
        anchors.left: picture.right
        anchors.leftMargin: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap + 2
        spacing: 4
        visible: !!root.slot && root.slot.guildLevel.shown
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            quiet: true
            font.pixelSize: Theme.textSmall
            text: "Level"
        }
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            font.weight: Font.Bold
            label: root.slot ? root.slot.guildLevelText : null
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            picture: root.slot ? root.slot.completedImage : null
        }
    }

    // The delete control with a guard around it: a tap that just misses it lands on the guard and
    // does nothing, rather than switching to this guild (a save and a reload).
    Item {
        id: deleteGuard
        objectName: "deleteGuard" + (root.slot ? root.slot.index : -1)
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Theme.touch + 2 * Theme.gap
        height: Theme.touch + 2 * Theme.gap
        visible: !!root.slot && root.slot.deleteImage.shown

        MouseArea {
            anchors.fill: parent
        }
        IconButton {
            id: deleteControl
            objectName: "deleteSlot" + (root.slot ? root.slot.index : -1)
            anchors.centerIn: parent
            width: Theme.touch
            height: Theme.touch
            name: "cancel"
            topColor: Theme.loss
            bottomColor: Theme.loss
            button: root.slot ? root.slot.deleteImage : null
        }
    }
}
