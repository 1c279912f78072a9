import QtQuick
import Zv.Kit
import Zv.Shell

// Gold and gems flying to their counters, and the sparkle that points at the help button. The emitters
// sit where the rewards start (the reward dialog's place); their attractors pull toward the counters.
Item {
    id: root

    property InterfaceRoot ui: null

    anchors.fill: parent

    ParticleLayer {
        x: root.ui ? root.ui.goldOrigin.x : 0
        y: root.ui ? root.ui.goldOrigin.y : 0
        emitter: root.ui ? root.ui.goldParticles : null
        icon: "two-coins"
        iconSize: 14
    }
    ParticleLayer {
        x: root.ui ? root.ui.gemOrigin.x : 0
        y: root.ui ? root.ui.gemOrigin.y : 0
        emitter: root.ui ? root.ui.gemParticles : null
        icon: "cut-diamond"
        iconSize: 12
    }
    // The sparkle belongs to the help button: where a screen hides the top bar (the fight replay), it
    // goes with it.
    Item {
        anchors.fill: parent
        visible: !!root.ui && root.ui.topBarNode.activeInHierarchy
        ParticleLayer {
            x: root.width - 66
            y: Theme.topBarHeight / 2
            emitter: root.ui ? root.ui.helpParticles : null
            iconSize: 6
        }
    }
}
