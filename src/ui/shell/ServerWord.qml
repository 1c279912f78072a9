import QtQuick
import Zv.Kit
import Zv.Shell

// A word from the clock or the cloud ("Cloud Save Complete"), shown above the tab bar for its two
// seconds. It sits over the popups, since the options screen starts the cloud upload, and it takes no
// taps.
Item {
    id: root

    property InterfaceRoot ui: null
    readonly property LabelState word: ui ? ui.serverText : null

    anchors.fill: parent

    Rectangle {
        objectName: "serverWord"
        y: parent.height - Theme.tabBarHeight - 2 * Theme.gap - height
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !!root.word && root.word.shown
        width: caption.implicitWidth + 4 * Theme.gap
        height: caption.implicitHeight + 2 * Theme.gap
        radius: height / 2
        color: Theme.bar
        border.color: Theme.barEdge
        Caption {
            id: caption
            anchors.centerIn: parent
            label: root.word
            font.pixelSize: Theme.textNormal
        }
    }
}
