pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit

// The guild hall's room at night, drawn behind everything in it: the wall with its beams, the floor of
// planks and the window with the moon. It fills the hall; the hall gives the floor and beam lines.
Item {
    id: root

    required property real floorY
    required property real beamY
    // The bottom of the window, where the papers are pinned.
    readonly property real sillY: window.y + window.height

    // The wall and its beams.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.floorY
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.wallTop }
            GradientStop { position: 1; color: Theme.wallBottom }
        }
    }
    Repeater {
        model: 4
        delegate: Rectangle {
            required property int index
            x: 18 + index * (root.width - 36 - 14) / 3
            y: Theme.topBarHeight
            width: 14
            height: root.floorY - Theme.topBarHeight
            color: Theme.beam
            border.color: Theme.beamEdge
            border.width: 1
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        y: root.beamY
        height: 12
        color: Theme.beam
        border.color: Theme.beamEdge
        border.width: 1
    }

    // The floor of planks.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        y: root.floorY
        height: root.height - root.floorY
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.floorTop }
            GradientStop { position: 1; color: Theme.floorBottom }
        }
        Repeater {
            model: 7
            delegate: Rectangle {
                required property int index
                y: 10 + index * index * 6
                width: parent.width
                height: 2
                color: Theme.plank
            }
        }
    }

    // The window, with the moon and the night outside.
    Rectangle {
        id: window
        x: 24
        y: root.beamY + 28
        width: 80
        height: 92
        radius: 40
        border.color: Theme.beam
        border.width: 6
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 1; color: Theme.farHillTop }
        }
        Rectangle {
            x: 46
            y: 16
            width: 20
            height: 20
            radius: 10
            color: Theme.moonlight
            opacity: 0.9
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 5
            height: parent.height - 12
            color: Theme.beam
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 6
            width: parent.width - 12
            height: 5
            color: Theme.beam
        }
    }
}
