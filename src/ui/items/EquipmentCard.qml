import QtQuick
import Zv.Kit
import Zv.Items

// The equipment card as a popup: the piece's name as the title, its body, and the buttons that open
// the workshop on it and the stats help.
Item {
    id: root

    property EquipmentCardState card: null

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
            EquipmentCardBody {
                width: parent.width
                card: root.card
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                visible: upgrade.visible || help.visible
                MainButton {
                    id: upgrade
                    visible: !!root.card && root.card.upgradeButton.shown
                    text: "Upgrade"
                    button: root.card ? root.card.upgradeButton : null
                    width: 150
                }
                QuietButton {
                    id: help
                    visible: !!root.card && root.card.helpImage.shown
                    text: "Stats help"
                    button: root.card ? root.card.helpImage : null
                    width: 120
                }
            }
        }
    }
}
