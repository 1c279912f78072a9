pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Hero

// The rune slots of a hero's card on the team setup: a tap on a rune first describes its ability,
// the next one opens the selection for the slot.
Item {
    id: root

    property HeroEquipmentSlotsState slots: null
    // The side of a slot: smaller where the runes sit in a strip under another card's row.
    property int slot: 52

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 6

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        spacing: Theme.gap
        Repeater {
            model: root.slots ? root.slots.runes : []
            delegate: UIAdventurerEquipmentIcon {
                required property EquipmentSlotState modelData
                width: root.slot
                height: root.slot
                icon: modelData
            }
        }
    }
}
