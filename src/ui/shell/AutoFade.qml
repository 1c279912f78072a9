import QtQuick
import Zv.Kit
import Zv.Shell

// A notice that fades out by itself: a dark pill with a gold edge, centred where the screen puts it. It
// takes no input, so taps go through to the screen under it.
Item {
    id: root

    property AutoFadeState fade: null

    visible: !!fade && fade.active
    opacity: fade ? fade.screen.group.alpha : 0
    width: parent ? parent.width : Theme.canvasWidth
    height: pill.height

    Rectangle {
        id: pill

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 4 * Theme.pad, message.implicitWidth + 4 * Theme.pad)
        height: Math.max(Theme.touch, message.implicitHeight + 2 * Theme.gap)
        radius: height / 2
        border.color: Theme.goldBottom
        border.width: Theme.edge
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.cardTop }
            GradientStop { position: 1; color: Theme.cardBottom }
        }

        Caption {
            id: message

            anchors.fill: parent
            anchors.leftMargin: 2 * Theme.pad
            anchors.rightMargin: 2 * Theme.pad
            label: root.fade ? root.fade.message : null
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }
}
