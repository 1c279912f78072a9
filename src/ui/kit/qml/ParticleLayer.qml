pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit

// Draws a kit particle emitter with plain items, centred on this item's position.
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

    Repeater {
        model: root.emitter ? root.emitter.model : null
        delegate: Item {
            required property real px
            required property real py
            required property real psize
            required property real popacity
            required property real protation
            required property bool alive
            visible: alive
            x: px - psize / 2
            y: py - psize / 2
            width: psize
            height: psize
            opacity: popacity
            rotation: protation

            Rectangle {
                visible: root.icon === ""
                anchors.fill: parent
                radius: width / 2
                color: root.color
            }
            // Rendered once at a fixed size and scaled, since particles change size every frame.
            Icon {
                visible: root.icon !== ""
                anchors.centerIn: parent
                width: root.iconSize
                height: root.iconSize
                scale: parent.width / root.iconSize
                name: root.icon
                topColor: root.color
                bottomColor: root.color
            }
        }
    }
}
