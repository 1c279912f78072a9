import QtQuick
import Zv.Kit

// The game's window: the portrait canvas, and on it what the game shows.
Window {
    id: root

    property real progress: 0
    property string status: ""
    property ParticleEmitter embers: null

    title: "Zivarevovazo"
    color: Theme.bar
    visible: true

    Stage {
        anchors.fill: parent

        LoadingScreen {
            progress: root.progress
            status: root.status
            embers: root.embers
        }
    }
}
