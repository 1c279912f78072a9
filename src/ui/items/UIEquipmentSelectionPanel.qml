pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Roster
import Zv.Items

// The equipment selection screen: the slot's kind and what it holds, the recommended piece, the list's
// sort, toggles and filters, the list of pieces that fit the slot, and the confirm and upgrade buttons.
Sheet {
    id: root

    property EquipmentSelectionState panel: null

    closeButton: root.panel ? root.panel.closeButton : null
    visible: !!panel && panel.active
    opacity: panel ? panel.screen.group.alpha : 0

    // The slot's kind.
    Row {
        id: slotHeading
        x: Theme.pad
        y: Theme.gap
        height: Theme.touch
        spacing: Theme.gap
        Icon {
            width: 30
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            picture: root.panel ? root.panel.equipmentSlotIcon : null
        }
        Caption {
            heading: true
            anchors.verticalCenter: parent.verticalCenter
            label: root.panel ? root.panel.equipmentSlotText : null
        }
    }
    UIStatField {
        id: focusField
        anchors.right: root.closer.left
        anchors.verticalCenter: slotHeading.verticalCenter
        width: 120
        height: Theme.touch
        compact: true
        field: root.panel ? root.panel.attunementField : null
        visible: !!root.panel && root.panel.attunementField.active
    }

    Column {
        id: top
        anchors.top: slotHeading.bottom
        anchors.topMargin: 4
        width: parent.width
        spacing: 4

        // What the slot holds now.
        Caption {
            x: Theme.pad
            quiet: true
            text: "Equipped"
            font.pixelSize: Theme.textSmall
            visible: equipped.visible
        }
        EquipmentRow {
            id: equipped
            width: parent.width
            height: 92
            node: root.panel ? root.panel.equippedCard : null
            visible: !!root.panel && root.panel.equippedCard.active
        }

        // The recommended piece: tap it to wear it, or craft it.
        Item {
            width: parent.width
            height: visible ? recommendedCaption.height : 0
            visible: recommended.visible
            Caption {
                id: recommendedCaption
                x: Theme.pad
                quiet: true
                text: "Recommended"
                font.pixelSize: Theme.textSmall
            }
            Caption {
                anchors.right: parent.right
                anchors.rightMargin: Theme.pad
                visible: !!root.panel && root.panel.currentlyCraftingText.shown
                text: "In the workshop now"
                color: Theme.gain
                font.pixelSize: Theme.textSmall
            }
        }
        Item {
            id: recommended
            width: parent.width
            height: 92
            visible: !!root.panel && root.panel.recommendedCard.active
            EquipmentRow {
                anchors.fill: parent
                anchors.rightMargin: craft.visible ? craft.width + Theme.gap : 0
                node: root.panel ? root.panel.recommendedCard : null
            }
            QuietButton {
                id: craft
                objectName: "craftRecommended"
                anchors.right: parent.right
                anchors.rightMargin: Theme.pad
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 84
                text: "Craft"
                button: root.panel ? root.panel.craftRecommendedItemButton : null
                visible: !!root.panel && root.panel.craftRecommendedItemButton.shown
            }
        }

        // Sorting, toggles and filters.
        Row {
            x: Theme.pad
            spacing: Theme.gap
            height: Theme.touch
            Choice {
                width: 150
                text: "Sort"
                choice: root.panel ? root.panel.sortingDropdown : null
                overlay: root
            }
            QuietButton {
                objectName: "filters"
                implicitWidth: 84
                text: "Filters"
                button: root.panel ? root.panel.filterButton : null
                visible: !!root.panel && root.panel.filterButton.shown
            }
            IconButton {
                name: "anticlockwise-rotation"
                button: root.panel ? root.panel.filterResetButton : null
                visible: !!root.panel && root.panel.filterResetButton.shown
            }
        }
        Row {
            x: Theme.pad
            spacing: Theme.pad
            Switch {
                width: (root.card.width - 3 * Theme.pad) / 2
                text: "Other heroes'"
                toggle: root.panel ? root.panel.showEquippedItemsToggle : null
            }
            Switch {
                width: (root.card.width - 3 * Theme.pad) / 2
                text: "Reverse"
                toggle: root.panel ? root.panel.reverseOrderToggle : null
            }
        }
    }

    // Where the fight tutorial points: the first rune of the list.
    Item {
        objectName: "selectionRune0"
        anchors.top: list.top
        anchors.topMargin: 6
        width: parent.width
        height: 92
        visible: !!root.panel && root.panel.filterButton.shown && !root.panel.inventory.empty
    }
    ItemList {
        id: list
        anchors.top: top.bottom
        anchors.topMargin: 4
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.gap
        width: parent.width
        clip: true
        list: root.panel ? root.panel.inventory : null
        emptyText: "Nothing you hold fits this slot. Craft pieces in the workshop."
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.pad
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        MainButton {
            objectName: "confirm"
            implicitWidth: upgrade.visible ? 170 : 220
            text: root.panel ? root.panel.confirmButtonText.text : ""
            button: root.panel ? root.panel.confirmButton : null
        }
        QuietButton {
            id: upgrade
            objectName: "upgrade"
            implicitWidth: 140
            text: "Upgrade"
            button: root.panel ? root.panel.upgradeButton : null
            visible: !!root.panel && root.panel.upgradeButton.shown
        }
    }

    // The filter sub-panel of rune slots, over the whole screen.
    overlay: Item {
        anchors.fill: parent
        visible: !!root.panel && root.panel.filterPanel.active
        opacity: root.panel ? root.panel.filterPanel.screen.group.alpha : 0

        Dialog {
            title: "Filter runes"
            cardHeight: filters.implicitHeight + 2 * Theme.touch + Theme.pad
            closeButton: root.panel ? root.panel.filterPanel.closeButton : null

            Column {
                id: filters
                width: parent.width
                spacing: Theme.gap
                Caption { text: "Kind"; quiet: true }
                Flow {
                    width: parent.width
                    spacing: Theme.gap
                    Repeater {
                        model: root.panel ? root.panel.filterPanel.effectButtons : []
                        FilterButton {
                            required property var modelData
                            filter: modelData
                        }
                    }
                }
                Caption { text: "Tier"; quiet: true }
                Flow {
                    width: parent.width
                    spacing: Theme.gap
                    Repeater {
                        model: root.panel ? root.panel.filterPanel.tierButtons : []
                        FilterButton {
                            required property var modelData
                            tier: modelData
                        }
                    }
                }
            }
        }
    }
}
