import QtQuick
import Zv.Kit
import Zv.Shell

// The game's window: the portrait canvas, and on it the loading screen until the main scene is built,
// then the main scene.
Window {
    id: root

    property real progress: 0
    property string status: ""
    property ParticleEmitter embers: null
    property InterfaceRoot ui: null
    // The main scene gave views back: the program hands their memory back to the system soon.
    signal viewsGivenBack()

    title: "Zivarevovazo"
    color: Theme.bar
    visible: true

    Stage {
        anchors.fill: parent

        LoadingScreen {
            visible: !root.ui
            progress: root.ui ? 1 : root.progress
            status: root.status
            embers: root.embers
        }
        SceneView {
            visible: !!root.ui
            ui: root.ui
            makeHiddenViewsLater: true
            onViewGivenBack: root.viewsGivenBack()
        }
    }
}
