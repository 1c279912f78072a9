pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell

// A paper pinned to the guild hall's wall that rustles when tapped.
Item {
    id: root

    required property ParticleTriggerState trigger
    property alias name: sheet.name
    property real tilt: 0

    width: 36
    height: 36
    Icon {
        id: sheet
        anchors.fill: parent
        rotation: root.tilt
        topColor: Theme.text
        bottomColor: Theme.quietText
        shadow: true
        Behavior on rotation { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1
        width: 5
        height: 5
        radius: 3
        color: Theme.badge
    }
    Repeater {
        model: root.trigger ? root.trigger.particles : []
        delegate: ParticleLayer {
            required property var modelData
            anchors.centerIn: parent
            emitter: modelData
            iconSize: 4
        }
    }
    // A finger-sized target, 44 by 44; the row's spacing keeps neighbours' targets apart.
    MouseArea {
        anchors.fill: parent
        anchors.margins: -4
        onPressed: {
            root.trigger.pointerDown()
            sheet.rotation = root.tilt + (Math.random() < 0.5 ? -9 : 9)
        }
        onReleased: sheet.rotation = root.tilt
        onCanceled: sheet.rotation = root.tilt
    }
}
