pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Roster
import Zv.Items

// The infusion screen: the wearer's row of gear (the piece on the screen framed), the piece's slots,
// the main button, and the infusions to use with their stat filter and the toggle for those in other
// pieces.
Sheet {
    id: root

    property InfusionState panel: null

    title: "Infusions"
    closeButton: root.panel ? root.panel.closeButton : null
    visible: !!panel && panel.active
    opacity: panel ? panel.screen.group.alpha : 0

    // The wearer's gear: a tap moves the screen to that piece.
    Row {
        id: gear
        anchors.top: root.heading.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        height: visible ? 52 : 0
        visible: !!root.panel && root.panel.equipmentRow.shown
        Repeater {
            model: root.panel ? root.panel.equipmentIcons : []
            Item {
                id: cell
                required property var modelData
                required property int index
                width: 48
                height: 48
                UIItemIcon {
                    anchors.centerIn: parent
                    scale: 0.72
                    icon: cell.modelData
                }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.tileRadius
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.goldTop
                    visible: !!root.panel && root.panel.selectedRowIcon === cell.index
                }
            }
        }
    }

    // The piece's slots.
    Row {
        id: slots
        anchors.top: gear.bottom
        anchors.topMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.pad
        Repeater {
            model: root.panel ? root.panel.infusionSlots : []
            Item {
                id: slot
                required property var modelData
                required property int index
                width: Theme.tile + 8
                height: Theme.tile + 8
                visible: !!slot.modelData && slot.modelData.active
                UIItemIcon {
                    anchors.centerIn: parent
                    icon: slot.modelData
                }
                Icon {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    name: "padlock"
                    visible: !!root.panel && root.panel.infusionLocks[slot.index].shown
                }
            }
        }
    }
    Caption {
        id: noSlots
        anchors.top: slots.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        quiet: true
        visible: slots.childrenRect.width === 0
        text: "This piece has no infusion slots yet."
    }

    Row {
        id: actions
        anchors.top: noSlots.bottom
        anchors.topMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        MainButton {
            objectName: "infuse"
            implicitWidth: 150
            text: root.panel ? root.panel.buttonText.text : ""
            button: root.panel ? root.panel.button : null
        }
        QuietButton {
            objectName: "removeAll"
            implicitWidth: 130
            text: "Remove all"
            button: root.panel ? root.panel.removeAllButton : null
            visible: !!root.panel && root.panel.removeAllButton.shown
        }
    }

    Item {
        id: options
        anchors.top: actions.bottom
        anchors.topMargin: 4
        width: parent.width
        height: Theme.touch
        Switch {
            x: Theme.pad
            width: 190
            anchors.verticalCenter: parent.verticalCenter
            text: "In other pieces"
            toggle: root.panel ? root.panel.alreadySlottedToggle : null
        }
        QuietButton {
            objectName: "statFilter"
            anchors.right: reset.visible ? reset.left : parent.right
            anchors.rightMargin: Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 90
            text: "Stat"
            button: root.panel ? root.panel.statFilterButton : null
        }
        IconButton {
            id: reset
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "anticlockwise-rotation"
            button: root.panel ? root.panel.resetFiltersButton : null
            visible: !!root.panel && root.panel.resetFiltersButton.shown
        }
    }

    ItemList {
        anchors.top: options.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.pad
        width: parent.width
        clip: true
        list: root.panel ? root.panel.inventory : null
        emptyText: "No infusions to use. Craft them in the workshop."
    }
}
