import QtQuick
import Zv.Kit
import Zv.Map

// One arena on an area page: a round tile in its rarity's frame with the arena's picture, the level
// badge, and under it the countdown, a gold "Done" that glows, or the green harvest note. Taps go to
// the button's state; its clip swells the tile and its sparks fly when a fight or harvest starts.
Item {
    id: root

    property ArenaIconState arena: null
    readonly property bool shown: !!arena && arena.mainObject.shown
    readonly property color ring: arena && arena.borderIcon.icon !== "" ? arena.borderIcon.bottom : Theme.rarityFrame(arena ? arena.rarity : 1)

    width: 76
    height: 76 + 26
    visible: shown

    Rectangle {
        id: glow
        visible: !!root.arena && root.arena.done
        anchors.centerIn: tile
        width: tile.width + 18
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.goldTop
        border.width: 5
        SequentialAnimation on opacity {
            running: glow.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0.25; to: 0.9; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.9; to: 0.25; duration: 700; easing.type: Easing.InOutSine }
        }
    }

    Rectangle {
        id: tile
        width: 76
        height: 76
        anchors.horizontalCenter: parent.horizontalCenter
        radius: width / 2
        scale: (area.pressed ? 0.93 : 1) * (root.arena ? root.arena.pose.scale : 1)
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(Theme.rarityFill(root.arena ? root.arena.rarity : 1), 1.5) }
            GradientStop { position: 1; color: Theme.rarityFill(root.arena ? root.arena.rarity : 1) }
        }
        border.color: root.ring
        border.width: 3

        // The enemy stands bright on the tile while it waits for a fight, and fades behind the
        // picture of a fight or a harvest in progress.
        Icon {
            anchors.fill: parent
            anchors.margins: 14
            picture: root.arena ? root.arena.enemyIcon : null
            shadow: true
            opacity: root.arena && root.arena.enemy.shown ? 1 : 0.35
        }
        Icon {
            anchors.fill: parent
            anchors.margins: 18
            picture: root.arena ? root.arena.fightingIcon : null
            shadow: true
        }
        Icon {
            visible: !!root.arena && root.arena.voidPortalImage.shown
            anchors.fill: parent
            anchors.margins: 6
            picture: root.arena ? root.arena.voidPortalImage : null
            opacity: 0.6
        }

        Rectangle {
            visible: !!root.arena && root.arena.boxIcon.shown
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: -6
            width: Math.max(height, level.implicitWidth + 10)
            height: 20
            radius: height / 2
            color: Theme.bar
            border.color: root.ring
            border.width: 1
            Caption {
                id: level
                anchors.centerIn: parent
                label: root.arena ? root.arena.levelText : null
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
            }
        }

        MouseArea {
            id: area
            anchors.fill: parent
            enabled: !!root.arena && root.arena.button.interactable
            onClicked: root.arena.button.click()
        }
    }

    Rectangle {
        id: note
        readonly property bool timer: !!root.arena && root.arena.timerBox.shown && root.arena.fightingIcon.shown
        readonly property bool harvest: !!root.arena && root.arena.harvestText.shown
        visible: timer || harvest
        anchors.top: tile.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(56, noteText.implicitWidth + 16)
        height: 20
        radius: height / 2
        color: harvest ? Theme.gain : (root.arena && root.arena.done ? Theme.goldTop : Theme.bar)
        border.color: harvest ? Qt.darker(Theme.gain, 1.4) : (root.arena && root.arena.done ? Theme.goldEdge : Theme.cardEdge)
        Caption {
            id: noteText
            anchors.centerIn: parent
            label: root.arena ? (note.harvest ? root.arena.harvestText : root.arena.timerText) : null
            color: note.harvest || (root.arena && root.arena.done) ? Theme.darkText : Theme.text
            font.pixelSize: Theme.textSmall + 1
            font.weight: Font.Bold
        }
    }

    ParticleLayer {
        anchors.centerIn: tile
        emitter: root.arena ? root.arena.particles : null
        iconSize: 10
    }
}
