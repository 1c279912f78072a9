import QtQuick
import Zv.Kit
import Zv.Map

// The hero picker: the heroes who can stand in the slot, four to a line. A tap places the hero.
Item {
    id: root

    property HeroSelectionState picker: null

    anchors.fill: parent
    visible: !!picker && picker.active
    opacity: picker ? picker.screen.group.alpha : 0

    Dialog {
        title: "Choose a hero"
        cardHeight: Math.min(root.height - 120, 96 + Math.ceil(Math.max(1, count) / 4) * (Theme.tile + 36))
        property int count: root.picker ? root.picker.shownEntries : 0
        onCloseRequested: root.picker.close()

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            columns: 4
            spacing: Theme.gap + 4
            Repeater {
                model: root.picker ? root.picker.entries : []
                delegate: EntityIcon {
                    required property var modelData
                    required property int index
                    objectName: "pickerHero" + index
                    slot: modelData
                }
            }
        }
    }
}
