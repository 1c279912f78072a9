pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell

// The main scene: every view the screen modules registered with the interface root, stacked by layer
// (tabs, bars, popups, overlays, the input blocker) and, within a layer, in the order they were added.
Item {
    id: root

    property InterfaceRoot ui: null

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }

    Repeater {
        model: root.ui ? root.ui.views : []
        delegate: Loader {
            required property var modelData
            anchors.fill: parent
            z: modelData.layer * 1000 + modelData.order
            Component.onCompleted: setSource(modelData.url, modelData.properties)
        }
    }
}
