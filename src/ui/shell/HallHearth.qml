import QtQuick
import Zv.Kit

// The guild hall's hearth: its glow breathing on the wall, and the fire with its sparks.
Item {
    id: root

    property ParticleEmitter sparks: null

    width: 140
    height: 132

    // A soft glow that fades out towards its rim, kept inside the room's right wall.
    Canvas {
        id: glow
        anchors.centerIn: parent
        width: 180
        height: 170
        onPaint: {
            const ctx = glow.getContext("2d")
            ctx.reset()
            const cx = glow.width / 2
            const cy = glow.height / 2
            const fill = ctx.createRadialGradient(cx, cy, 0, cx, cy, Math.min(cx, cy))
            fill.addColorStop(0, Theme.glowHeart)
            fill.addColorStop(0.5, Theme.glow)
            fill.addColorStop(1, Theme.glowRim)
            ctx.fillStyle = fill
            ctx.fillRect(0, 0, glow.width, glow.height)
        }
        // Two breaths each time the hall comes into view, then it rests: a still hall draws nothing.
        SequentialAnimation on opacity {
            running: glow.visible
            loops: 2
            NumberAnimation { from: 1; to: 0.55; duration: Theme.calm / 2; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.55; to: 1; duration: Theme.calm / 2; easing.type: Easing.InOutSine }
        }
    }
    Icon {
        anchors.fill: parent
        name: "fireplace"
        topColor: Theme.fireTop
        bottomColor: Theme.fireBottom
        shadow: true
    }
    ParticleLayer {
        x: root.width / 2
        y: root.height - 48
        emitter: root.sparks
        iconSize: 5
    }
}
