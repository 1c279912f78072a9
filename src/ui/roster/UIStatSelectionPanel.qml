pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Roster

// The stat picker: two columns of stat lines (icon and name); a tap filters the list by that stat.
Item {
    id: root

    property StatSelectionState panel: null

    anchors.fill: parent
    visible: !!panel && panel.active
    opacity: panel ? panel.screen.group.alpha : 0

    Dialog {
        title: "Filter by stat"
        cardHeight: Math.min(root.height - 2 * Theme.touch, grid.implicitHeight + 2 * Theme.touch + Theme.pad)
        closeButton: root.panel ? root.panel.close : null

        Flickable {
            anchors.fill: parent
            contentHeight: grid.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Grid {
                id: grid
                width: parent.width
                columns: 2
                columnSpacing: Theme.pad
                rowSpacing: 2
                Repeater {
                    model: root.panel ? root.panel.stats : []
                    UIStatField {
                        required property var modelData
                        field: modelData
                        width: (grid.width - Theme.pad) / 2
                        height: Theme.touch
                        compact: true
                    }
                }
            }
        }
    }
}
