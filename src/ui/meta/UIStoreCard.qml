pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell
import Zv.Meta

// One upgrade card: its icon, name, the level it is at and what the next one brings, its progress
// circles, its price and the buy button (the get-gems button in its place while gems are short).
// `about` is a line in words of what the upgrade does, for a card whose level text names only the level.
Card {
    id: root

    property StoreCardState card: null
    property string name: ""
    property string about: ""
    readonly property bool finished: !!card && !card.cost1.shown

    height: 156

    Tile {
        id: picture
        width: Theme.tile
        height: Theme.tile
        picture: root.card ? root.card.icon : null
        rarity: root.finished ? 4 : 0
    }

    Column {
        id: about
        anchors.left: picture.right
        anchors.leftMargin: Theme.pad
        anchors.right: parent.right
        spacing: 2
        Item {
            width: parent.width
            height: 24
            Caption {
                anchors.left: parent.left
                anchors.right: price.left
                anchors.verticalCenter: parent.verticalCenter
                heading: true
                font.pixelSize: Theme.textLarge
                text: root.name
            }
            Row {
                id: price
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                visible: !root.finished
                Icon { width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter; name: "cut-diamond"; topColor: Theme.gem; bottomColor: Theme.gem }
                Caption { font.pixelSize: Theme.textSmall; font.weight: Font.Bold; label: root.card ? root.card.cost2 : null }
            }
        }
        Caption {
            width: parent.width
            font.weight: Font.Bold
            label: root.card ? root.card.title : null
            visible: !!root.card && root.card.title.text.length > 0
        }
        Caption {
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: Theme.textSmall + 1
            label: root.card ? root.card.text : null
        }
        Caption {
            objectName: "about"
            width: parent.width
            visible: root.about.length > 0
            quiet: true
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: Theme.textSmall
            text: root.about
        }
    }

    Row {
        id: circles
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: (Theme.touch - 18) / 2
        spacing: 4
        Repeater {
            model: root.card ? root.card.circles : []
            Icon {
                required property PictureState modelData
                visible: modelData.shown
                width: 18
                height: 18
                picture: modelData
            }
        }
    }

    Item {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 150
        height: Theme.touch
        MainButton {
            objectName: "buyButton"
            anchors.fill: parent
            // Three offers on one page: none of them is the page's one main action.
            gold: false
            text: root.finished ? "Maxed" : "Buy"
            button: root.card ? root.card.buyButton : null
            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.pad
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                visible: !!root.card && root.card.cost1.shown
                Icon { width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter; name: "cut-diamond"; topColor: Theme.gem; bottomColor: Theme.gem }
                Caption { font.weight: Font.Bold; label: root.card ? root.card.cost1 : null }
            }
        }
        UIGetGemsButton {
            objectName: "getGemsButton"
            anchors.fill: parent
            getGems: root.card ? root.card.getGemsButton : null
        }
    }
}
