import QtQuick
import Zv.Kit

// Draws a kit particle emitter, centred on this item's position.
Item {
    id: root

    property ParticleEmitter emitter: null
    property string icon: emitter ? emitter.icon : ""
    property color color: emitter ? emitter.color : Theme.title
    // The size icon particles are drawn at before scaling: about the largest they grow to.
    property real iconSize: 24

    visible: !!emitter && emitter.activeInHierarchy

    // The emitter hands its particles on only while a layer shows them: hidden, they cost no frame.
    property ParticleEmitter told: null
    function tell() {
        if (told && told !== emitter)
            told.setShownBy(root, false)
        told = emitter
        if (emitter)
            emitter.setShownBy(root, visible)
    }
    onVisibleChanged: tell()
    onEmitterChanged: tell()
    Component.onCompleted: tell()
    Component.onDestruction: {
        if (told)
            told.setShownBy(root, false)
    }

    ParticleField {
        emitter: root.emitter
        color: root.color
        icon: root.icon
        iconSize: root.iconSize
    }
}
