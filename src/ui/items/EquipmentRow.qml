pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Roster
import Zv.Items

// One row of an item list: a card with the item's square, its name in its rarity's colour, the
// second line or the owned count, the stat lines in a small grid, the infusion slots, the wearer's
// portrait and the new-recipe mark. The row's background carries the selection look (a warm face with
// the gold edge when selected); a press shows at once.
Item {
    id: root

    property EquipmentCardBaseState node: null

    objectName: "itemRow"
    readonly property bool selected: !!node && node.isSelected
    // An equipment card's infusion area, where the card has one.
    readonly property ButtonState infusionTap: {
        const card = node as EquipmentCardState
        return card ? card.infusionClickable : null
    }
    readonly property bool infusable: !!infusionTap && infusionTap.interactable

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.leftMargin: Theme.pad
        anchors.rightMargin: Theme.pad
        radius: Theme.radius
        scale: area.pressed ? 0.98 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        // A card never drawn selected or not has no picture yet: it keeps the plain face.
        readonly property bool pictured: !!root.node && root.node.background.shown && root.node.background.icon.length > 0
        gradient: Gradient {
            GradientStop {
                position: 0
                color: face.pictured ? root.node.background.top : Theme.cardTop
            }
            GradientStop { position: 1; color: Theme.cardBottom }
        }
        border.width: root.selected ? 2 : Theme.edge
        border.color: face.pictured ? root.node.background.bottom : Theme.cardEdge

        UIItemIcon {
            id: square
            icon: root.node ? root.node.itemIcon : null
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.left: square.right
            anchors.leftMargin: Theme.gap
            anchors.right: side.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Caption {
                width: parent.width
                label: root.node ? root.node.itemName : null
                color: Theme.rarityFrame(root.node ? root.node.rarity : 1)
                font.family: Theme.titleFont
                font.weight: Font.DemiBold
            }
            Caption {
                width: parent.width
                quiet: true
                font.pixelSize: Theme.textSmall
                text: !root.node ? ""
                      : root.node.secondLineShort.text.length > 0 ? root.node.secondLineShort.text
                      : root.node.kindLine.text.length > 0 ? root.node.kindLine.text
                      : root.node.totalQuantity.text
                visible: text.length > 0
            }
            Grid {
                id: grid
                width: parent.width
                columns: 3
                columnSpacing: Theme.gap
                Repeater {
                    model: root.node ? root.node.fields : []
                    delegate: Row {
                        id: line
                        required property StatFieldState modelData
                        visible: modelData.image.shown
                        spacing: 3
                        Icon {
                            picture: line.modelData.image
                            width: 14
                            height: 14
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Caption {
                            label: line.modelData.number
                            font.pixelSize: Theme.textSmall
                        }
                    }
                }
            }
        }
        Column {
            id: side
            // Above the row's own press area, so that the infusion slots take their taps.
            z: 1
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            // An infusion's row: the piece it is set in, and that piece's wearer.
            Row {
                id: host
                readonly property InfusionCardState infusion: root.node as InfusionCardState
                visible: !!infusion && infusion.infusedItemIcon.active
                spacing: 4
                UIItemIcon {
                    width: 36
                    height: 36
                    icon: host.infusion ? host.infusion.infusedItemIcon : null
                }
                Rectangle {
                    visible: !!host.infusion && host.infusion.portraitFrame.shown
                    width: 36
                    height: 36
                    radius: Theme.tileRadius
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.heroTop }
                        GradientStop { position: 1; color: Theme.heroBottom }
                    }
                    border.color: Theme.heroEdge
                    Icon {
                        anchors.fill: parent
                        anchors.margins: 3
                        picture: host.infusion ? host.infusion.adventurerPortrait : null
                    }
                }
            }
            // The wearer's portrait, with the lock of a piece taken off in a fight.
            Rectangle {
                visible: !!root.node && root.node.equippedEntity.active
                width: 36
                height: 36
                radius: Theme.tileRadius
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.heroTop }
                    GradientStop { position: 1; color: Theme.heroBottom }
                }
                border.color: Theme.heroEdge
                Icon {
                    anchors.fill: parent
                    anchors.margins: 3
                    picture: root.node ? root.node.equippedEntity.entityIcon : null
                }
                Icon {
                    visible: !!root.node && root.node.lockedInCombatImage.shown
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: -4
                    name: "padlock"
                    topColor: Theme.loss
                    bottomColor: Theme.loss
                    width: 14
                    height: 14
                }
            }
            // The infusion slots. On a card that opens the infusion screen (a piece the player holds)
            // they are larger, and a tap on them opens it.
            Item {
                width: slots.width
                height: slots.height
                Row {
                    id: slots
                    spacing: 3
                    Repeater {
                        model: root.node ? root.node.infusionSlots : []
                        delegate: Rectangle {
                            id: slot
                            required property CardInfusionSlotState modelData
                            visible: modelData.frame.shown
                            width: root.infusable ? 18 : 12
                            height: width
                            radius: width / 2
                            color: modelData.image.shown ? Theme.gem : Theme.well
                            border.color: root.infusable ? Theme.goldEdge : Theme.cardEdge
                        }
                    }
                }
                PressArea {
                    objectName: "rowInfusions"
                    anchors.centerIn: parent
                    width: Math.max(Theme.touch, parent.width + 2 * Theme.gap)
                    height: Theme.touch
                    visible: root.infusable
                    button: root.infusionTap
                }
            }
        }
        Badge {
            visible: !!root.node && root.node.newIcon.shown
            text: "NEW!"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 4
        }
        PressArea {
            id: area
            anchors.fill: parent
            button: root.node ? root.node.tapped : null
        }
    }
}
