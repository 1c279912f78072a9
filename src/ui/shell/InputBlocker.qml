import QtQuick
import Zv.Shell

// Swallows every press while a panel's transition runs.
MouseArea {
    id: root

    property InterfaceRoot ui: null

    anchors.fill: parent
    enabled: !!ui && ui.blocking
    visible: enabled
    hoverEnabled: true
    preventStealing: true
}
