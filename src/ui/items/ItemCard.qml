import QtQuick
import Zv.Kit
import Zv.Roster
import Zv.Items

// The plain item card as a popup: the item's name as its title, its square, how many the player holds
// and what it is or where it is found.
Item {
    id: root

    property ItemCardState card: null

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
            spacing: Theme.gap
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
                    spacing: 4
                    // A piece of equipment shows the picture of its slot.
                    Icon {
                        visible: !!root.card && root.card.iconTypeImage.shown
                        picture: root.card ? root.card.iconTypeImage : null
                        width: 22
                        height: 22
                    }
                    Caption {
                        width: parent.width
                        quiet: true
                        label: root.card ? root.card.totalQuantity : null
                        visible: text.length > 0
                    }
                }
            }
            Caption {
                width: parent.width
                label: root.card ? root.card.doubleFirstLine : null
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                lineHeight: 1.15
            }
        }
    }
}
