import QtQuick
import Zv.Kit
import Zv.Shell

// A prop of the guild hall that bobs and shakes as its state moves it, plays its sparks and takes the
// tap. It shows while its state is active.
Item {
    id: root

    required property HoverState hover
    property alias name: picture.name
    property alias topColor: picture.topColor
    property alias bottomColor: picture.bottomColor
    // A chain up to the beam, for the props that hang.
    property real chain: 0

    visible: !!hover && hover.activeInHierarchy
    transform: Translate { x: root.hover ? root.hover.x : 0; y: root.hover ? root.hover.y : 0 }

    Rectangle {
        visible: root.chain > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        width: 2
        height: root.chain
        color: Theme.beamEdge
    }
    Icon {
        id: picture
        anchors.fill: parent
        shadow: true
    }
    ParticleLayer {
        anchors.centerIn: parent
        emitter: root.hover ? root.hover.particles : null
        iconSize: 6
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        onPressed: root.hover.pointerDown()
    }
}
