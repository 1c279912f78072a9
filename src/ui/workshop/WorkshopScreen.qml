pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell
import Zv.Workshop

// The workshop tab: the tree button with its "+" and the new-recipe badge, the row of job slots (gold
// slots, a divider, gem slots), the craft, upgrade and dismantle buttons and the upgrade-all button,
// and the workshop's own popups over them.
Item {
    id: root

    property WorkshopPageState page: null
    property ExpBarState workshopExp: null

    anchors.fill: parent

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        anchors.bottomMargin: Theme.tabBarHeight
        visible: !!root.page && root.page.activeInHierarchy
        opacity: root.page ? root.page.screen.group.alpha : 0

        Item {
            id: header
            x: Theme.pad
            y: Theme.gap
            width: parent.width - 2 * Theme.pad
            height: 48

            Caption {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                heading: true
                text: "Workshop"
            }
            Column {
                anchors.right: treeButton.left
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                spacing: 3
                Caption {
                    text: root.workshopExp ? "Level " + root.workshopExp.levelText.text : ""
                    font.pixelSize: Theme.textSmall
                }
                // At the workshop's highest level there is no more to fill.
                Bar {
                    visible: !root.workshopExp || root.workshopExp.hideWhenMaxed.shown
                    width: parent.width
                    height: 6
                    value: root.workshopExp ? root.workshopExp.slider.value : 0
                    trail: value
                    fill: Theme.progress
                }
            }
            Item {
                id: treeButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                IconButton {
                    objectName: "treeButton"
                    anchors.fill: parent
                    name: "upgrade"
                    topColor: root.page && root.page.workshopPathButton.interactable ? Theme.gold : Theme.disabled
                    bottomColor: root.page && root.page.workshopPathButton.interactable ? Theme.goldBottom : Theme.disabled
                    button: root.page ? root.page.workshopPathButton : null
                }
                Badge {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    visible: !!root.page && root.page.levelUpPlus.shown
                    text: "+"
                }
            }
        }

        Row {
            id: modes
            anchors.top: header.bottom
            anchors.topMargin: Theme.gap
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap
            Item {
                width: (parent.width - 2 * Theme.gap) / 3
                height: Theme.touch
                MainButton {
                    objectName: "craftButton"
                    anchors.fill: parent
                    text: "Craft"
                    button: root.page ? root.page.craftButton : null
                }
                Badge {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -4
                    visible: !!root.page && root.page.newCraftBadge.shown
                    text: root.page ? root.page.newCraftCountText.text : ""
                }
            }
            QuietButton {
                objectName: "upgradeButton"
                width: (parent.width - 2 * Theme.gap) / 3
                height: Theme.touch
                text: "Upgrade"
                button: root.page ? root.page.upgradeButton : null
            }
            QuietButton {
                objectName: "dismantleButton"
                width: (parent.width - 2 * Theme.gap) / 3
                height: Theme.touch
                text: "Dismantle"
                button: root.page ? root.page.dismantleButton : null
            }
        }

        ScrollArea {
            id: slotScroll
            anchors.top: modes.bottom
            anchors.topMargin: Theme.pad
            anchors.bottom: actions.top
            anchors.bottomMargin: Theme.gap
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            scroll: root.page ? root.page.scrollRect : null
            contentHeight: slotColumn.height

            Column {
                id: slotColumn
                width: slotScroll.width
                spacing: Theme.gap

                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 4
                    spacing: Theme.gap
                    Repeater {
                        model: root.page ? root.page.goldSlots : []
                        WorkshopSlot {
                            required property WorkshopSlotState modelData
                            required property int index
                            objectName: "workshopSlot" + index
                            slot: modelData
                        }
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.cardEdge
                    visible: !!root.page && root.page.dividerLine.shown
                }
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 4
                    spacing: Theme.gap
                    Repeater {
                        model: root.page ? root.page.gemSlots : []
                        WorkshopSlot {
                            required property WorkshopSlotState modelData
                            slot: modelData
                        }
                    }
                }
            }
        }
        // The slot row's scroll bar: where the view stands in the row, while the row scrolls.
        Rectangle {
            visible: !!root.page && root.page.scrollBar.shown
            anchors.left: slotScroll.right
            anchors.leftMargin: 2
            y: slotScroll.y
            width: 4
            height: slotScroll.height
            radius: 2
            color: Theme.well
            Rectangle {
                width: parent.width
                radius: 2
                color: Theme.quietText
                y: Math.max(0, Math.min(parent.height - height, slotScroll.visibleArea.yPosition * parent.height))
                height: Math.max(Theme.gap * 2, Math.min(1, slotScroll.visibleArea.heightRatio) * parent.height)
            }
        }

        Column {
            id: actions
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap

            MainButton {
                objectName: "upgradeAllButton"
                width: parent.width
                visible: !!root.page && root.page.upgradeAllButton.shown
                text: "Upgrade all again"
                button: root.page ? root.page.upgradeAllButton : null
            }
        }
    }

    UnlockSlotPopup {
        popup: root.page ? root.page.unlockPanel : null
    }
    UpgradeAllPopup {
        popup: root.page ? root.page.repeatAllPanel : null
    }
}
