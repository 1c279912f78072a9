import QtQuick
import Zv.Kit
import Zv.Meta

// While the game is saved for a change of guild, a cover over the whole window: nothing takes a tap
// until the chosen guild loads.
Rectangle {
    id: root

    property SaveSlotPanelState panel: null

    objectName: "saveSlotsBusy"
    anchors.fill: parent
    color: Theme.shade
    visible: !!panel && panel.busyIndicator.shown

    MouseArea { anchors.fill: parent }
    Card {
        anchors.centerIn: parent
        width: 250
        height: 140
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 56
            height: 56
            name: "hourglass"
            topColor: Theme.goldTop
            bottomColor: Theme.goldBottom
            RotationAnimation on rotation {
                running: root.visible
                from: 0
                to: 360
                duration: Theme.calm
                loops: Animation.Infinite
            }
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            heading: true
            text: "Saving the guild…"
        }
    }
}
