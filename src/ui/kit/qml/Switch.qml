import QtQuick
import Zv.Kit

// An on/off switch bound to a screen's ToggleState, with its caption on the left.
Item {
    id: root

    property ToggleState toggle: null
    property string text: ""
    readonly property bool on: !!toggle && toggle.isOn

    implicitWidth: 300
    implicitHeight: Theme.touch
    visible: !toggle || toggle.shown
    opacity: !toggle || toggle.interactable ? 1 : 0.45

    Caption {
        anchors.left: parent.left
        anchors.right: track.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
    }
    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 28
        radius: height / 2
        color: root.on ? Theme.goldBottom : Theme.well
        border.color: root.on ? Theme.goldTop : Theme.cardEdge
        border.width: 1
        Behavior on color { ColorAnimation { duration: Theme.quick } }

        Rectangle {
            width: 22
            height: 22
            radius: 11
            y: 3
            x: root.on ? parent.width - width - 3 : 3
            color: root.on ? Theme.text : Theme.quietText
            scale: area.pressed ? 1.2 : 1
            Behavior on scale { NumberAnimation { duration: Theme.quick } }
            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !!root.toggle && root.toggle.interactable
        onClicked: root.toggle.isOn = !root.toggle.isOn
    }
}
