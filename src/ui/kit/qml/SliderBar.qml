import QtQuick
import Zv.Kit

// A slider bound to a screen's SliderState: drag or click along the track, or turn the wheel.
Item {
    id: root

    property SliderState slider: null
    property string text: ""

    implicitWidth: 300
    implicitHeight: Theme.touch + (text !== "" ? 18 : 0)
    visible: !slider || slider.shown
    opacity: !slider || slider.interactable ? 1 : 0.45

    Caption {
        visible: root.text !== ""
        anchors.left: parent.left
        anchors.top: parent.top
        text: root.text
        quiet: true
        font.pixelSize: Theme.textSmall + 1
    }
    Item {
        id: lane
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.touch

        Bar {
            id: bar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 11
            anchors.rightMargin: 11
            anchors.verticalCenter: parent.verticalCenter
            value: root.slider ? root.slider.ratio : 0
            fill: Theme.goldTop
        }
        Rectangle {
            width: 22
            height: 22
            radius: 11
            anchors.verticalCenter: parent.verticalCenter
            x: bar.x + bar.width * bar.value - width / 2
            color: Theme.text
            border.color: Theme.goldBottom
            border.width: 2
        }
        MouseArea {
            anchors.fill: parent
            enabled: !!root.slider && root.slider.interactable
            preventStealing: true
            function place(x: real) {
                const t = Math.max(0, Math.min(1, (x - bar.x) / bar.width))
                root.slider.value = root.slider.minimum + t * (root.slider.maximum - root.slider.minimum)
            }
            onPressed: mouse => place(mouse.x)
            onPositionChanged: mouse => place(mouse.x)
            onWheel: wheel => {
                const step = (root.slider.maximum - root.slider.minimum) / 20
                root.slider.value = root.slider.value + (wheel.angleDelta.y > 0 ? step : -step)
            }
        }
    }
}
