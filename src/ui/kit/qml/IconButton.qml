import QtQuick
import Zv.Kit

// A round picture button of the bars (help, options, back); 44 square to touch.
Item {
    id: root

    property string name: ""
    property color topColor: Theme.text
    property color bottomColor: Theme.quietText
    property ButtonState button: null
    // The picture's side; a button narrowed on a crowded bar keeps its picture's size.
    property real iconSize: width * 0.62
    signal clicked()

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    visible: !button || button.shown

    Icon {
        anchors.centerIn: parent
        width: root.iconSize
        height: width
        name: root.name
        topColor: root.topColor
        bottomColor: root.bottomColor
        grey: root.button ? !root.button.interactable : false
        scale: area.pressed ? 0.88 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !root.button || root.button.interactable
        onClicked: {
            if (root.button)
                root.button.click()
            root.clicked()
        }
    }
}
