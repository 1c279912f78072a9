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
    // The hold's progress, plain on either face: the face darkens from the left as the hold goes on,
    // and a bright bar runs along its foot, so a first press shows at once that it has to be held.
    Item {
        id: progress
        readonly property real amount: Math.min(1, root.hold ? root.hold.fillAmount : 0)
        anchors.fill: parent
        anchors.margins: 3
        visible: amount > 0
        Rectangle {
            width: parent.width * progress.amount
            height: parent.height
            radius: Theme.radius - 2
            color: Theme.bar
            opacity: 0.35
        }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            x: Theme.radius / 2
            width: (parent.width - Theme.radius) * progress.amount
            height: 5
            radius: 2
            color: root.gold ? Theme.text : Theme.loss
        }
    }
}
