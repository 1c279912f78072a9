pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Meta

// The popup of a new day: the quests just added, one card each.
Dialog {
    id: root

    property NewQuestsState popup: null
    readonly property int shownCards: {
        let n = 0
        const cards = popup ? popup.cards : []
        for (let i = 0; i < cards.length; ++i)
            if (cards[i].active)
                ++n
        return n
    }

    visible: !!popup && popup.active
    opacity: popup ? popup.screen.group.alpha : 0
    title: "New Quests"
    cardHeight: Math.min(height - 2 * Theme.topBarHeight, 120 + list.contentHeight)
    closeButton: popup ? popup.closeButton : null

    Caption {
        id: line
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.title
        label: root.popup ? root.popup.title : null
    }

    Flickable {
        id: list
        anchors.top: line.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: cards.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: cards
            width: parent.width
            spacing: Theme.gap
            Repeater {
                model: root.popup ? root.popup.cards : []
                QuestCard {
                    required property QuestCardState modelData
                    width: cards.width
                    card: modelData
                    canvas: root
                    visible: modelData.active
                }
            }
        }
    }
}
