pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Items
import Zv.Workshop

// The piece recommended for a hero, what its recipe takes, and the button that crafts it.
Item {
    id: root

    property CraftFromRosterState popup: null

    anchors.fill: parent
    visible: !!popup && popup.activeInHierarchy
    opacity: popup ? popup.screen.group.alpha : 0

    Dialog {
        title: "Craft Item"
        cardHeight: Math.min(root.height - 2 * Theme.touch, content.implicitHeight + Theme.touch + 2 * Theme.pad)
        closeButton: root.popup ? root.popup.closeButton : null

        Column {
            id: content
            width: parent.width
            spacing: Theme.gap
            EquipmentCardBody {
                width: parent.width
                card: root.popup ? root.popup.itemDescription : null
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 2
                Repeater {
                    model: root.popup ? root.popup.ingredients : []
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
                        label: root.popup ? root.popup.goldCost : null
                    }
                }
                MainButton {
                    width: 150
                    text: root.popup ? root.popup.craftingText.text : ""
                    button: root.popup ? root.popup.craftItemButton : null
                }
            }
        }
    }
}
