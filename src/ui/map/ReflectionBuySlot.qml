pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map

// One daily reflection slot on its area page: a mirror pool in the kind's colour, today's variant on
// it when one is shown, and the buy marker while the kind can be bought. A bought slot with no variant
// (beaten today, or not yet come back) shows the still pool.
Item {
    id: root

    property RandomArenaHolderState holder: null
    readonly property var tints: [Theme.rarityFrame(7), Theme.rarityFrame(8), Theme.rarityFrame(4)]
    readonly property color tint: holder ? tints[Math.max(0, Math.min(2, holder.arenaType))] : Theme.cardEdge
    readonly property bool variantShown: {
        if (!holder)
            return false
        for (let i = 0; i < holder.buttons.length; ++i)
            if (holder.buttons[i].active && holder.buttons[i].mainObject.shown)
                return true
        return false
    }

    width: 96
    height: 110
    visible: !!holder && (holder.purchased || holder.unlockIcon.shown)

    // The pool.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 58
        width: 88
        height: 30
        radius: height / 2
        opacity: root.variantShown ? 0.55 : 0.9
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(root.tint, 0.75) }
            GradientStop { position: 1; color: Qt.darker(root.tint, 2.6) }
        }
        border.color: Qt.lighter(root.tint, 1.2)
        border.width: 1
    }
    Icon {
        visible: !root.variantShown && !!root.holder && root.holder.purchased
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        width: 46
        height: 46
        name: "mirror-mirror"
        topColor: Qt.lighter(root.tint, 1.3)
        bottomColor: Qt.darker(root.tint, 1.8)
        opacity: 0.45
    }

    Repeater {
        model: root.holder ? root.holder.buttons : []
        delegate: ArenaIcon {
            required property var modelData
            objectName: modelData ? modelData.name : ""
            arena: modelData
            visible: shown && !!modelData && modelData.active
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
        }
    }

    // The buy marker: a sealed mirror with its gem seal.
    Item {
        id: marker
        objectName: root.holder ? "reflectionMarker" + root.holder.arenaType : ""
        visible: !!root.holder && root.holder.unlockIcon.shown
        anchors.horizontalCenter: parent.horizontalCenter
        width: 76
        height: 76
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            scale: press.pressed ? 0.93 : 1
            Behavior on scale { NumberAnimation { duration: Theme.quick } }
            color: Theme.rarityFill(7)
            border.color: root.tint
            border.width: 3
            Icon {
                anchors.fill: parent
                anchors.margins: 14
                name: "mirror-mirror"
                topColor: Qt.lighter(root.tint, 1.2)
                bottomColor: Qt.darker(root.tint, 1.6)
                opacity: 0.6
            }
            Icon {
                anchors.centerIn: parent
                width: 30
                height: 30
                name: "padlock"
                topColor: Theme.text
                bottomColor: Theme.quietText
                shadow: true
            }
        }
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: -6
            width: 26
            height: 26
            radius: 13
            color: Theme.bar
            border.color: Theme.gem
            Icon {
                anchors.centerIn: parent
                width: 16
                height: 16
                name: "cut-diamond"
                topColor: Theme.gem
                bottomColor: Theme.progress
            }
        }
        PressArea {
            id: press
            anchors.fill: parent
            button: root.holder ? root.holder.unlockIcon : null
        }
    }
}
