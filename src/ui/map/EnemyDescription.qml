import QtQuick
import Zv.Kit
import Zv.Map

// One enemy: its portrait, name and what it does.
Item {
    id: root

    property EnemyDescriptionState description: null

    anchors.fill: parent
    visible: !!description && description.active
    opacity: description ? description.screen.group.alpha : 0

    Dialog {
        title: root.description ? root.description.name.text : ""
        cardHeight: 220
        closeButton: root.description ? root.description.closeButton : null
        EntityIcon {
            id: portrait
            x: Theme.pad
            y: Theme.gap
            slot: root.description ? root.description.icon : null
        }
        Caption {
            anchors.left: portrait.right
            anchors.leftMargin: Theme.pad
            anchors.right: parent.right
            anchors.rightMargin: Theme.pad
            anchors.top: portrait.top
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            label: root.description ? root.description.description : null
        }
    }
}
