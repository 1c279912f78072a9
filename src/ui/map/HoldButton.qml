import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Shell

// A hold-to-start (or hold-to-abandon) button: the gold button, filled from the left as it is held.
Item {
    id: root

    property StartFightButtonState hold: null
    property ScreenState screen: null
    property string text: ""
    property bool gold: true

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    visible: !!hold && hold.active
    opacity: screen ? screen.group.alpha : 1

    MainButton {
        id: button
        anchors.fill: parent
        text: root.text
        gold: root.gold
        pointer: root.hold ? root.hold.pointer : null
    }
    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 3
        width: Math.max(0, (parent.width - 6) * Math.min(1, root.hold ? root.hold.fillAmount : 0))
        radius: Theme.radius - 2
        color: root.gold ? Theme.goldEdge : Theme.loss
        opacity: 0.45
        visible: width > 0
    }
}
