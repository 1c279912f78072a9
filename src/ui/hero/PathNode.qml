import QtQuick
import Zv.Kit
import Zv.Hero

// One node of a path: its picture in a frame that says whether it is locked, open to points or
// described, and its points out of ten under it. A press adds at once; holding keeps adding.
Item {
    id: root

    property PathNodeState node: null
    readonly property bool locked: !node || node.lockedBackground.shown
    readonly property bool selected: !!node && node.selectedBackground.shown
    readonly property bool available: !!node && node.availableBackground.shown

    implicitWidth: Theme.tile
    implicitHeight: Theme.tile + 18

    Rectangle {
        id: frame
        width: parent.width
        height: width
        radius: Theme.tileRadius
        color: root.locked ? Theme.well : Theme.rarityFill(root.available ? 2 : 1)
        border.width: root.selected ? 3 : 2
        border.color: root.selected ? Theme.goldEdge : root.locked ? Theme.disabled
                    : root.available ? Theme.rarityFrame(2) : Theme.cardEdge
        scale: !!root.node && root.node.pointer.pressed ? 0.94 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Icon {
            anchors.fill: parent
            anchors.margins: parent.width * 0.18
            picture: root.node ? root.node.icon : null
            shadow: true
            opacity: root.locked ? 0.35 : 1
        }
        Icon {
            visible: root.locked
            anchors.centerIn: parent
            width: parent.width * 0.4
            height: width
            name: "padlock"
            topColor: Theme.quietText
            bottomColor: Theme.quietText
        }
    }
    Caption {
        anchors.top: frame.bottom
        anchors.horizontalCenter: frame.horizontalCenter
        visible: !root.locked
        font.pixelSize: Theme.textSmall + 1
        font.weight: Font.DemiBold
        label: root.node ? root.node.bonusPointsText : null
    }
    MouseArea {
        anchors.fill: frame
        enabled: !root.locked
        onPressed: root.node.pointer.down()
        onReleased: root.node.pointer.up()
        onCanceled: root.node.pointer.exit()
        onExited: if (pressed) root.node.pointer.exit()
    }
}
