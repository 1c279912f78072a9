pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Items
import Zv.Workshop

// The crafting screen: its title and mode picture, the list with its sort and toggles, the selected
// entry's recipe (the upgrade preview, the ingredients, the gold) with the start button, and the filter
// popup with the category, sub-category and tier buttons.
Panel {
    id: root

    property CraftingScreenState screen: null

    node: screen
    group: screen ? screen.screen.group : null
    anchors.fill: parent
    visible: !!screen && screen.activeInHierarchy

    readonly property bool recipeShown: !!screen && screen.craftedItem.activeInHierarchy

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }

    Column {
        id: header
        anchors.top: parent.top
        anchors.topMargin: Theme.topBarHeight + Theme.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.pad
        anchors.rightMargin: Theme.pad
        spacing: Theme.gap

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, Theme.touch)
            IconButton {
                objectName: "craftingBack"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                name: "return-arrow"
                button: root.screen ? root.screen.backButton : null
            }
            Caption {
                id: title
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.touch
                heading: true
                horizontalAlignment: Text.AlignHCenter
                label: root.screen ? root.screen.pageTitle : null
            }
        }
        Row {
            spacing: Theme.gap
            // Wide enough for the longest choice to read whole.
            Choice {
                width: 196
                text: "Sort"
                choice: root.screen ? root.screen.sortingDropdown : null
                overlay: root
            }
            QuietButton {
                objectName: "craftingFilters"
                visible: !!root.screen && root.screen.filtersButton.shown
                width: 84
                text: "Filters"
                button: root.screen ? root.screen.filtersButton : null
            }
            QuietButton {
                visible: !!root.screen && root.screen.resetFiltersButton.shown
                width: 76
                text: "Reset"
                button: root.screen ? root.screen.resetFiltersButton : null
            }
        }
        Grid {
            id: toggles
            width: parent.width
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: 2
            readonly property real cell: (width - Theme.gap) / 2
            Switch {
                width: toggles.cell
                visible: !!root.screen && root.screen.showCraftable.shown
                text: "Can do now"
                toggle: root.screen ? root.screen.showCraftable : null
            }
            Switch {
                width: toggles.cell
                text: "Reverse"
                toggle: root.screen ? root.screen.reverseSort : null
            }
            Switch {
                width: toggles.cell
                visible: !!root.screen && root.screen.showInfusions.shown
                text: "Infusions"
                toggle: root.screen ? root.screen.showInfusions : null
            }
            Switch {
                width: toggles.cell
                visible: !!root.screen && root.screen.showBuyables.shown
                text: "Count buyable"
                toggle: root.screen ? root.screen.showBuyables : null
            }
            Switch {
                width: toggles.cell
                visible: !!root.screen && root.screen.showAbilityDetails.shown
                text: "Ability details"
                toggle: root.screen ? root.screen.showAbilityDetails : null
            }
        }
    }

    ItemList {
        id: list
        anchors.top: header.bottom
        anchors.topMargin: Theme.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: recipe.top
        list: root.screen ? root.screen.recipesPanel : null
        emptyText: "Nothing to work on here yet."
    }

    // Where the first craft's guide points: the list's first entry.
    Item {
        objectName: "craftingRecipe0"
        anchors.top: list.top
        anchors.topMargin: 6
        width: parent.width
        height: 92
        visible: !!root.screen && !!root.screen.recipesPanel && !root.screen.recipesPanel.empty
    }

    Icon {
        visible: !!root.screen && root.screen.modeImage.shown && (!root.screen.recipesPanel || root.screen.recipesPanel.empty)
        // Above the empty list's words, which sit in its middle.
        anchors.horizontalCenter: list.horizontalCenter
        anchors.bottom: list.verticalCenter
        anchors.bottomMargin: Theme.touch
        width: 96
        height: 96
        picture: root.screen ? root.screen.modeImage : null
        shadow: true
    }

    // The recipe of the selected entry and the start button.
    Card {
        id: recipe
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.pad
        anchors.bottomMargin: Theme.tabBarHeight + Theme.pad
        height: recipeColumn.implicitHeight + 2 * Theme.pad

        Column {
            id: recipeColumn
            width: parent.width
            spacing: Theme.gap
            // An upgrade's preview: the piece one step further, its gains in green, in its frame.
            Rectangle {
                visible: root.recipeShown && !!root.screen && root.screen.upgradedEquipmentBackground.shown
                width: parent.width
                height: visible ? preview.implicitHeight + 2 * Theme.gap : 0
                radius: Theme.radius
                color: Theme.well
                border.width: Theme.edge
                border.color: Theme.gain
                EquipmentCardBody {
                    id: preview
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - 2 * Theme.gap
                    compact: true
                    card: root.screen ? root.screen.upgradedEquipmentDescription : null
                }
            }
            Flow {
                visible: root.recipeShown
                width: parent.width
                spacing: 2
                Repeater {
                    model: root.screen ? root.screen.ingredients : []
                    delegate: IngredientLine {
                        required property IngredientLineState modelData
                        line: modelData
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.pad
                Row {
                    visible: root.recipeShown
                    spacing: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    Icon {
                        width: 22
                        height: 22
                        name: "two-coins"
                        topColor: Theme.gold
                        bottomColor: Theme.goldBottom
                    }
                    Caption {
                        height: 22
                        label: root.screen ? root.screen.goldCost : null
                    }
                }
                MainButton {
                    objectName: "craftingStart"
                    width: 150
                    text: root.screen ? root.screen.craftingButtonText.text : ""
                    button: root.screen ? root.screen.craftingButton : null
                }
                QuietButton {
                    visible: !!root.screen && root.screen.compareButton.shown && root.recipeShown
                    width: 90
                    text: "Compare"
                    button: root.screen ? root.screen.compareButton : null
                }
            }
        }
    }

    // The filter popup.
    Dialog {
        visible: !!root.screen && root.screen.filterPanel.activeInHierarchy
        title: "Filters"
        cardHeight: filters.implicitHeight + Theme.touch + 3 * Theme.pad
        closeButton: root.screen ? root.screen.closeFiltersButton : null

        Column {
            id: filters
            width: parent.width
            spacing: Theme.gap
            Flow {
                width: parent.width
                spacing: Theme.gap
                Repeater {
                    model: root.screen ? root.screen.genericButtons : []
                    delegate: FilterButton {
                        required property FilterButtonState modelData
                        filter: modelData
                    }
                }
            }
            Flow {
                width: parent.width
                spacing: Theme.gap
                Repeater {
                    model: root.screen ? root.screen.specificButtons : []
                    delegate: FilterButton {
                        required property FilterButtonState modelData
                        filter: modelData
                    }
                }
            }
            Flow {
                width: parent.width
                spacing: Theme.gap
                Repeater {
                    model: root.screen ? root.screen.tierButtons : []
                    delegate: FilterButton {
                        required property TierButtonState modelData
                        tier: modelData
                    }
                }
            }
            Row {
                spacing: Theme.gap
                QuietButton {
                    visible: !!root.screen && root.screen.heroFilterButton.shown
                    width: 110
                    text: "By hero"
                    button: root.screen ? root.screen.heroFilterButton : null
                }
                QuietButton {
                    visible: !!root.screen && root.screen.statFilterButton.shown
                    width: 110
                    text: "By stat"
                    button: root.screen ? root.screen.statFilterButton : null
                }
            }
        }
    }
}
