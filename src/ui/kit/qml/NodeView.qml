import QtQuick
import Zv.Kit

// The view of one node of the scene tree: loaded the first time the node is shown, then kept, and
// visible while the node itself is active (parents' visibility is inherited through the items).
Loader {
    id: root

    property Node node: null

    active: !!node && node.shownOnce
    visible: !!node && node.active
    asynchronous: false
}
