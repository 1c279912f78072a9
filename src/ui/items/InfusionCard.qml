import QtQuick
import Zv.Kit
import Zv.Roster
import Zv.Items

// The infusion card as a popup: the infusion's name as the title, its square and stat line, and the
// piece it is set in with the portrait of the hero wearing that piece.
Item {
    id: root

    property InfusionCardState card: null

    anchors.fill: parent
    visible: !!card && card.active
    opacity: card ? card.screen.group.alpha : 0

    Dialog {
        title: root.card ? root.card.itemName.text : ""
        cardHeight: Math.min(root.height - 2 * Theme.touch, content.implicitHeight + Theme.touch + 2 * Theme.pad)
        closeButton: root.card ? root.card.close : null

        Column {
            id: content
            width: parent.width
            spacing: Theme.pad
            Row {
                width: parent.width
                spacing: Theme.pad
                UIItemIcon {
                    id: square
                    icon: root.card ? root.card.itemIcon : null
                }
                Column {
                    width: parent.width - square.width - Theme.pad
                    anchors.verticalCenter: square.verticalCenter
                    Repeater {
                        model: root.card ? root.card.fields : []
                        delegate: Row {
                            id: line
                            required property StatFieldState modelData
                            visible: modelData.image.shown
                            spacing: 6
                            Icon {
                                picture: line.modelData.image
                                width: 20
                                height: 20
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Caption {
                                label: line.modelData.statName
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Caption {
                                label: line.modelData.number
                                font.weight: Font.DemiBold
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
            Row {
                visible: !!root.card && root.card.infusedItemIcon.active
                spacing: Theme.pad
                Caption {
                    text: "Set in"
                    quiet: true
                    anchors.verticalCenter: parent.verticalCenter
                }
                UIItemIcon {
                    icon: root.card ? root.card.infusedItemIcon : null
                }
                Rectangle {
                    visible: !!root.card && root.card.portraitFrame.shown
                    width: Theme.tile
                    height: Theme.tile
                    radius: Theme.tileRadius
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.heroTop }
                        GradientStop { position: 1; color: Theme.heroBottom }
                    }
                    border.color: Theme.heroEdge
                    Icon {
                        anchors.fill: parent
                        anchors.margins: 6
                        picture: root.card ? root.card.adventurerPortrait : null
                    }
                }
            }
        }
    }
}
