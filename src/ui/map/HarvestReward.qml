pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Roster

// The reward of a harvest: the zone's hero when it has one, what the harvest says, the items and the
// gold it gave, the aspect health bonus, and the main button (first the ingredients, then closing).
Panel {
    id: root

    property PurificationPanelState reward: null

    node: reward
    group: reward ? reward.screen.group : null
    pose: reward ? reward.pose : null
    anchors.fill: parent

    component ItemTile: Column {
        id: tile
        property HarvestItemState item: null
        visible: !!item && item.group.shown
        spacing: 2
        width: 84
        UIItemIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: tile.item ? tile.item.tile : null
        }
        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: Theme.textSmall
            label: tile.item ? tile.item.name : null
        }
    }

    Dialog {
        title: "Harvest"
        cardHeight: body.implicitHeight + Theme.touch + 3 * Theme.pad
        closable: false

        Column {
            id: body
            anchors.fill: parent
            spacing: Theme.gap

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 72
                picture: root.reward ? root.reward.adventurerImage : null
                shadow: true
            }
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                quiet: true
                label: root.reward ? root.reward.description : null
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.pad
                ItemTile { item: root.reward ? root.reward.itemIcon : null }
                ItemTile { item: root.reward ? root.reward.itemIcon2 : null }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Icon {
                    width: 24
                    height: 24
                    name: "two-coins"
                    topColor: Theme.gold
                    bottomColor: Theme.goldBottom
                }
                Caption {
                    height: 24
                    label: root.reward ? root.reward.goldAmount : null
                    color: Theme.gold
                    font.weight: Font.Bold
                }
            }
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                label: root.reward ? root.reward.healthBonusText : null
                color: Theme.gain
            }
            Card {
                visible: !!root.reward && root.reward.ingredients.activeInHierarchy
                width: parent.width
                height: ingredients.implicitHeight + 2 * Theme.gap
                padding: Theme.gap
                Caption {
                    id: ingredients
                    width: parent.width
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.textSmall + 1
                    label: root.reward ? root.reward.ingredientsText : null
                }
            }
            MainButton {
                objectName: "harvestButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.7
                button: root.reward ? root.reward.mainButton : null
                text: root.reward ? root.reward.mainButtonText.text : ""
            }
        }
    }
}
