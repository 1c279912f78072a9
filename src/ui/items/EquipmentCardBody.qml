pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Roster
import Zv.Items

// What an equipment card shows, for the popup and for the cards embedded in other screens: the
// square (a tap shows a weapon's ability), the slot's picture and the wearer's portrait, the second
// line, the description, the stat lines in their grid, the infusion slots and a rune's cost; for an
// empty slot the hero's portrait and name.
Column {
    id: root

    property EquipmentCardState card: null
    // Without the description line, where the card shares a crowded screen.
    property bool compact: false
    // With the piece's name beside its square, where the card's title says something else.
    property bool named: false

    spacing: Theme.gap

    Row {
        width: parent.width
        spacing: Theme.pad
        Item {
            width: Theme.tile
            height: Theme.tile
            UIItemIcon {
                icon: root.card ? root.card.itemIcon : null
            }
            Rectangle {
                visible: !!root.card && root.card.bigEntityIcon.shown
                anchors.fill: parent
                radius: Theme.tileRadius
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.heroTop }
                    GradientStop { position: 1; color: Theme.heroBottom }
                }
                border.color: Theme.heroEdge
                Icon {
                    anchors.fill: parent
                    anchors.margins: 6
                    picture: root.card ? root.card.bigEntityIcon : null
                }
            }
        }
        Column {
            width: parent.width - Theme.tile - wearer.width - 2 * Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Caption {
                width: parent.width
                visible: root.named && text.length > 0
                label: root.card ? root.card.itemName : null
                font.weight: Font.DemiBold
            }
            Row {
                spacing: 6
                Icon {
                    visible: !!root.card && root.card.iconTypeImage.shown
                    picture: root.card ? root.card.iconTypeImage : null
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                }
                Caption {
                    label: root.card ? root.card.kindLine : null
                    visible: text.length > 0
                    quiet: true
                    font.pixelSize: Theme.textSmall
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Caption {
                width: parent.width
                label: root.card ? root.card.secondLineShort : null
                visible: text.length > 0
                quiet: true
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                font.pixelSize: Theme.textSmall
            }
            Row {
                visible: !!root.card && root.card.rpCost.text.length > 0
                spacing: 4
                Icon {
                    visible: !!root.card && root.card.attunementIcon.shown
                    name: "brain"
                    topColor: Theme.progress
                    bottomColor: Theme.progress
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                }
                Caption {
                    label: root.card ? root.card.rpCost : null
                    color: Theme.progress
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        Item {
            id: wearer
            width: portrait.visible ? portrait.width : 0
            height: Theme.tile
            EntityIcon {
                id: portrait
                slot: root.card ? root.card.equippedEntity : null
                showBar: false
                scale: 0.75
            }
            Icon {
                visible: !!root.card && root.card.lockedInCombatImage.shown
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                name: "padlock"
                topColor: Theme.loss
                bottomColor: Theme.loss
                width: 18
                height: 18
            }
        }
    }
    Caption {
        width: parent.width
        label: root.card ? root.card.doubleFirstLine : null
        visible: !root.compact && text.length > 0
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        lineHeight: 1.1
    }
    Grid {
        id: grid
        width: parent.width
        scale: root.card ? root.card.statsScale : 1
        transformOrigin: Item.TopLeft
        flow: root.card && root.card.gridByRows ? Grid.LeftToRight : Grid.TopToBottom
        columns: root.card && root.card.gridByRows ? root.card.gridCount : -1
        rows: root.card && !root.card.gridByRows ? root.card.gridCount : -1
        columnSpacing: Theme.pad
        rowSpacing: 2
        readonly property int across: !root.card ? 1 : root.card.gridByRows ? root.card.gridCount
                                      : Math.max(1, Math.ceil(root.card.lineCount / root.card.gridCount))
        Repeater {
            id: lines
            model: root.card ? root.card.fields : []
            delegate: Item {
                id: line
                required property StatFieldState modelData
                visible: modelData.image.shown
                width: (grid.width / grid.scale - (grid.across - 1) * grid.columnSpacing) / grid.across
                height: 26
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.tileRadius
                    color: Theme.well
                    opacity: lineArea.pressed ? 0.8 : 0
                }
                Icon {
                    id: statIcon
                    picture: line.modelData.image
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                }
                Caption {
                    label: line.modelData.statName
                    anchors.left: statIcon.right
                    anchors.leftMargin: 6
                    anchors.right: statNumber.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                }
                Caption {
                    id: statNumber
                    label: line.modelData.number
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    font.weight: Font.DemiBold
                }
                MouseArea {
                    id: lineArea
                    anchors.fill: parent
                    onClicked: line.modelData.button.click()
                }
            }
        }
    }
    // The infusion slots; a tap on them opens the infusion screen.
    Item {
        width: slots.width
        height: slots.visibleChildren.length > 0 ? 30 : 0
        Row {
            id: slots
            spacing: Theme.gap
            Repeater {
                model: root.card ? root.card.infusionSlots : []
                delegate: Rectangle {
                    id: slot
                    required property CardInfusionSlotState modelData
                    visible: modelData.frame.shown
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.well
                    border.color: Theme.cardEdge
                    Icon {
                        anchors.fill: parent
                        anchors.margins: 5
                        visible: slot.modelData.image.shown
                        picture: slot.modelData.image
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: slot.modelData.lock.shown
                        name: "padlock"
                        width: 14
                        height: 14
                    }
                }
            }
        }
        PressArea {
            anchors.fill: parent
            enabled: !!root.card && root.card.infusionClickable.interactable
            button: root.card ? root.card.infusionClickable : null
        }
    }
}
