import QtQuick
import Zv.Kit
import Zv.Meta

// The completed-quest card: it comes up under the top bar, over whatever screen is shown, so that a
// quest just completed can be claimed at once. It leaves the screen under it free to use.
Item {
    id: root

    property QuestCardState card: null

    anchors.fill: parent
    visible: !!card && card.active
    opacity: card ? card.screen.group.alpha : 0

    Card {
        id: frame
        x: Theme.pad
        y: Theme.topBarHeight + 4
        width: parent.width - 2 * Theme.pad
        height: heading.height + quest.height + Theme.gap
        padding: 0
        edgeColor: Theme.goldEdge

        MouseArea { anchors.fill: parent }

        Item {
            id: heading
            width: parent.width
            height: 34
            Caption {
                anchors.left: parent.left
                anchors.leftMargin: Theme.pad
                anchors.verticalCenter: parent.verticalCenter
                heading: true
                font.pixelSize: Theme.textLarge + 1
                text: "Quest completed!"
            }
            IconButton {
                objectName: "closeQuestCard"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "cancel"
                button: root.card ? root.card.closeButton : null
            }
        }
        QuestCard {
            id: quest
            anchors.top: heading.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 4
            card: root.card
            canvas: root
        }
    }
}
