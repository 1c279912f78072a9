import QtQuick
import Zv.Kit

// A panel's view over its node: shown while the node is active, drawn at its group's alpha, taking
// input only while the group is interactable, and stopping presses from reaching what lies under it
// while the group blocks input. A pose moves it when a clip plays.
Item {
    id: root

    property Node node: null
    property GroupState group: null
    property PoseState pose: null
    default property alias content: inside.data

    visible: !node || node.active
    opacity: (group ? group.alpha : 1) * (pose ? pose.opacity : 1)
    enabled: !group || group.interactable

    Blocker {
        visible: !root.group || root.group.blocksInput
    }
    Item {
        id: inside
        width: root.width
        height: root.height
        x: root.pose ? root.pose.x : 0
        y: root.pose ? root.pose.y : 0
        scale: root.pose ? root.pose.scale : 1
        rotation: root.pose ? root.pose.rotation : 0
    }
}
