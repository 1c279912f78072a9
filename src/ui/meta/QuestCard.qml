import QtQuick
import Zv.Kit
import Zv.Meta

// One daily-quest card: the quest's picture, what to do, a bar with the progress, the reward and the
// main button (claim, or the way to where the quest is done); on the quest page also the re-roll.
Card {
    id: root

    property QuestCardState card: null
    // The item the reward's place is measured in: coins and gems fly from there.
    property Item canvas: null
    readonly property bool completed: !!card && card.completed

    function placeReward() {
        if (!card || !canvas)
            return
        card.placeReward(rewardPicture.mapToItem(canvas, rewardPicture.width / 2, rewardPicture.height / 2))
    }

    // Without a button the progress sits under its bar, and the card is lower.
    readonly property bool hasActions: !!card && (card.mainButton.shown || card.rewindButton.shown)
    implicitHeight: hasActions ? 120 : 92
    padding: 8
    edgeColor: completed ? Theme.goldEdge : Theme.cardEdge
    scale: card ? card.pose.scale : 1

    Tile {
        id: portrait
        anchors.left: parent.left
        anchors.top: parent.top
        width: 60
        height: 60
        picture: root.card ? root.card.portrait : null
        rarity: root.completed ? 4 : 1
    }

    Caption {
        anchors.left: portrait.right
        anchors.leftMargin: Theme.gap
        anchors.right: reward.left
        anchors.rightMargin: Theme.gap
        anchors.top: parent.top
        height: 40
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font.weight: Font.DemiBold
        label: root.card ? root.card.description : null
    }

    Row {
        id: reward
        anchors.right: parent.right
        anchors.top: parent.top
        height: 40
        spacing: 4
        Icon {
            id: rewardPicture
            width: 26
            height: 26
            anchors.verticalCenter: parent.verticalCenter
            picture: root.card ? root.card.rewardIcon : null
            shadow: true
        }
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
            color: root.completed ? Theme.title : Theme.quietText
            label: root.card ? root.card.rewardValue : null
        }
    }

    Bar {
        id: bar
        anchors.left: portrait.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        y: 46
        height: 8
        value: root.card ? root.card.fill : 0
        trail: value
        fill: root.completed ? Theme.gold : Theme.progress
        trailFill: fill
    }

    Caption {
        anchors.left: portrait.right
        anchors.leftMargin: Theme.gap
        anchors.right: actions.left
        anchors.rightMargin: Theme.gap
        y: root.hasActions ? actions.y + (actions.height - height) / 2 : bar.y + bar.height + 6
        elide: Text.ElideRight
        color: root.completed ? Theme.gain : Theme.quietText
        font.pixelSize: Theme.textSmall + 2
        font.weight: root.completed ? Font.Bold : Font.Normal
        label: root.card ? root.card.progress : null
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 4
        IconButton {
            objectName: "rerollButton"
            anchors.verticalCenter: parent.verticalCenter
            name: "anticlockwise-rotation"
            button: root.card ? root.card.rewindButton : null
        }
        MainButton {
            objectName: "questMainButton"
            implicitWidth: 118
            textSize: Theme.textNormal + 1
            gold: root.completed
            text: root.card ? root.card.mainText.text : ""
            button: root.card ? root.card.mainButton : null
            onPressedChanged: if (pressed) root.placeReward()
        }
    }
}
