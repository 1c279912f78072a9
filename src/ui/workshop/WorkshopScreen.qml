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
    property InterfaceRoot ui: null

    anchors.fill: parent

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        anchors.bottomMargin: Theme.tabBarHeight
        visible: !!root.page && root.page.activeInHierarchy
        opacity: root.page ? root.page.screen.group.alpha : 0

        Row {
            id: header
            x: Theme.pad
            y: Theme.gap
            width: parent.width - 2 * Theme.pad
            height: Theme.touch
            spacing: Theme.gap

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - treeButton.width - Theme.gap
                heading: true
                text: "Workshop"
            }
            Item {
                id: treeButton
                width: 110
                height: Theme.touch
                QuietButton {
                    objectName: "treeButton"
                    anchors.fill: parent
                    text: "Upgrades"
                    button: root.page ? root.page.workshopPathButton : null
                }
                Badge {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -4
                    visible: !!root.page && root.page.levelUpPlus.shown
                    text: "+"
                }
            }
        }

        Card {
            id: slotsCard
            anchors.top: header.bottom
            anchors.topMargin: Theme.gap
            x: Theme.gap
            width: parent.width - 2 * Theme.gap
            height: parent.height - header.height - actions.height - 4 * Theme.gap

            ScrollArea {
                id: slotScroll
                anchors.fill: parent
                scroll: root.page ? root.page.scrollRect : null
                contentHeight: slotColumn.height
                interactive: !!root.page && root.page.scrollBar.shown

                Column {
                    id: slotColumn
                    width: slotScroll.width
                    spacing: Theme.gap

                    Caption {
                        quiet: true
                        text: "Gold slots"
                        font.pixelSize: Theme.textSmall
                    }
                    Grid {
                        anchors.horizontalCenter: parent.horizontalCenter
                        columns: 4
                        spacing: 6
                        Repeater {
                            model: root.page ? root.page.goldSlots : []
                            WorkshopSlot {
                                required property WorkshopSlotState modelData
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
                    Caption {
                        quiet: true
                        text: "Gem slots"
                        font.pixelSize: Theme.textSmall
                    }
                    Grid {
                        anchors.horizontalCenter: parent.horizontalCenter
                        columns: 4
                        spacing: 6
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
            Row {
                width: parent.width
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
        }
    }

    UnlockSlotPopup {
        popup: root.page ? root.page.unlockPanel : null
    }
    UpgradeAllPopup {
        popup: root.page ? root.page.repeatAllPanel : null
    }
}
