import QtQuick
import Zv.Kit

// A health, stamina or progress bar: a front fill, a trailing fill behind it, and an optional text.
// With `moves` the front eases to a new value over `duration` (for values that jump, such as loading
// steps); bars whose state moves itself leave it off.
Item {
    id: root

    property real value: 0
    property real trail: 0
    property color fill: Theme.health
    property color trailFill: Theme.healthTrail
    property string text: ""
    property bool moves: false
    property int duration: 600
    property real shown: value

    implicitWidth: 120
    implicitHeight: text !== "" ? Theme.barHeight + 6 : Theme.barHeight

    Behavior on shown {
        enabled: root.moves
        SmoothedAnimation { duration: root.duration; velocity: -1 }
    }

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: Theme.well
        border.color: Theme.barEdge
        border.width: 1
    }
    Rectangle {
        visible: root.trail > root.shown
        x: 1
        y: 1
        height: parent.height - 2
        width: Math.max(0, (parent.width - 2) * Math.min(1, root.trail))
        radius: height / 2
        color: root.trailFill
        opacity: 0.7
    }
    Rectangle {
        visible: root.shown > 0
        x: 1
        y: 1
        height: parent.height - 2
        width: Math.max(height, (parent.width - 2) * Math.max(0, Math.min(1, root.shown)))
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(root.fill, 1.25) }
            GradientStop { position: 1; color: root.fill }
        }
    }
    Text {
        visible: root.text !== ""
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: Theme.text
        style: Text.Outline
        styleColor: Theme.bar
        font.family: Theme.textFont
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
    }
}
