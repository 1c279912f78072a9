pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Shell
import Zv.Hero

// The hero page, between the top bar and the tab bar: the hero's name, its portrait between its gear,
// its runes and path rewards, its stats, the way to its paths and its sets, its looks, the
// recommendation switch with the guide, and its story. A swipe to a side goes to the next hero.
Panel {
    id: root

    property HeroPageState page: null
    // The tab bar: the page stands between the bars, and reaches the bottom edge where the screen under
    // it (the team setup) hides the tab bar.
    property Node tabBar: null
    readonly property EntityStatsState card: page ? page.heroCard : null
    readonly property HeroEquipmentSlotsState slots: page ? page.equipmentSlots : null
    readonly property int slot: 58

    objectName: "heroPage"
    node: page
    group: page ? page.screen.group : null
    visible: !!page && page.activeInHierarchy
    anchors.fill: parent
    anchors.topMargin: Theme.topBarHeight
    anchors.bottomMargin: !tabBar || tabBar.activeInHierarchy ? Theme.tabBarHeight : 0

    // The page covers the tab under it and takes its presses.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.selectedTab }
            GradientStop { position: 0.45; color: Theme.ground }
        }
        MouseArea { anchors.fill: parent }
    }

    // The sideways swipe: the content springs back, the page moves on to the neighbour.
    ScrollArea {
        id: swipe
        anchors.fill: parent
        scroll: root.page ? root.page.scroll : null
        contentWidth: width
        contentHeight: height

        Flickable {
            id: list
            width: swipe.width
            height: swipe.height
            contentHeight: content.height + 2 * Theme.pad
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: content
                x: Theme.pad
                y: Theme.gap
                width: list.width - 2 * Theme.pad
                spacing: Theme.gap

                // Name and path points, with the back button.
                Item {
                    width: parent.width
                    height: Theme.touch + 12
                    IconButton {
                        id: back
                        objectName: "heroBack"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        name: "return-arrow"
                        button: root.page ? root.page.backButton : null
                    }
                    IconButton {
                        objectName: "heroShare"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !!root.page && root.page.shareButton.shown
                        name: "share"
                        button: root.page ? root.page.shareButton : null
                    }
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 2 * (Theme.touch + Theme.gap)
                        Caption {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            heading: true
                            label: root.card ? root.card.nameField : null
                        }
                        Caption {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            quiet: true
                            font.pixelSize: Theme.textSmall + 1
                            text: root.card ? "Path points " + root.card.pathPointsField.text : ""
                        }
                    }
                }

                // Gear on both sides of the portrait.
                Item {
                    width: parent.width
                    height: 3 * root.slot + 2 * Theme.gap + 14
                    Column {
                        id: leftGear
                        spacing: Theme.gap
                        Repeater {
                            model: root.slots ? [root.slots.gear[0], root.slots.gear[1], root.slots.gear[3]] : []
                            delegate: UIAdventurerEquipmentIcon {
                                required property EquipmentSlotState modelData
                                width: root.slot
                                height: root.slot
                                icon: modelData
                            }
                        }
                    }
                    Column {
                        id: rightGear
                        anchors.right: parent.right
                        spacing: Theme.gap
                        Repeater {
                            model: root.slots ? [root.slots.gear[5], root.slots.gear[6], root.slots.gear[2]] : []
                            delegate: UIAdventurerEquipmentIcon {
                                required property EquipmentSlotState modelData
                                width: root.slot
                                height: root.slot
                                icon: modelData
                            }
                        }
                    }
                    Rectangle {
                        id: portrait
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 2
                        width: Math.min(parent.width - 2 * root.slot - 4 * Theme.gap, 150)
                        height: width
                        radius: width / 2
                        color: Theme.well
                        border.color: Theme.goldBottom
                        border.width: 2
                        Icon {
                            anchors.fill: parent
                            anchors.margins: parent.width * 0.14
                            picture: root.card ? root.card.characterImage : null
                            shadow: true
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: portrait.bottom
                        anchors.topMargin: Theme.gap
                        spacing: Theme.gap
                        UIAdventurerEquipmentIcon {
                            width: 44
                            height: 44
                            icon: root.slots ? root.slots.gear[4] : null
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Bar {
                                width: 90
                                value: root.card ? root.card.healthBar.slider.value : 0
                                trail: root.card ? root.card.healthBar.trailing : 0
                                text: root.card ? root.card.healthBar.text.text : ""
                                fill: Theme.health
                            }
                            Bar {
                                width: 90
                                value: root.card ? root.card.staminaBar.slider.value : 0
                                trail: root.card ? root.card.staminaBar.trailing : 0
                                text: root.card ? root.card.staminaBar.text.text : ""
                                fill: Theme.stamina
                                opacity: root.card && root.card.staminaBar.resting ? 0.5 : 1
                            }
                        }
                    }
                }

                // Its paths, in sight as the page opens.
                Row {
                    width: parent.width
                    spacing: Theme.gap
                    MainButton {
                        objectName: "heroPathButton"
                        width: statsButton.visible ? (parent.width - Theme.gap) / 2 : parent.width
                        text: root.page && root.page.pathGray.shown ? "Paths (guild level 3)" : "Paths"
                        button: root.page ? root.page.pathButton : null
                        Badge {
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.margins: -4
                            visible: !!root.page && root.page.levelUpPlus.shown
                            text: "+"
                        }
                    }
                    QuietButton {
                        id: statsButton
                        width: (parent.width - Theme.gap) / 2
                        text: "Stats"
                        button: root.page ? root.page.skillDescriptionButton : null
                    }
                }

                // Runes, then the hero's own rune and the path rewards.
                Card {
                    width: parent.width
                    height: runeColumn.implicitHeight + 2 * Theme.pad
                    Column {
                        id: runeColumn
                        width: parent.width
                        spacing: Theme.gap
                        Caption {
                            text: "Runes"
                            font.weight: Font.DemiBold
                        }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: Theme.gap
                            Repeater {
                                model: root.slots ? root.slots.runes : []
                                delegate: UIAdventurerEquipmentIcon {
                                    required property EquipmentSlotState modelData
                                    required property int index
                                    objectName: "heroRune" + index
                                    width: root.slot
                                    height: root.slot
                                    icon: modelData
                                }
                            }
                        }
                        Row {
                            spacing: Theme.gap
                            Caption {
                                anchors.verticalCenter: parent.verticalCenter
                                quiet: true
                                font.pixelSize: Theme.textSmall + 1
                                text: "Path rewards"
                            }
                            Repeater {
                                model: root.slots ? root.slots.passives : []
                                delegate: UIAdventurerEquipmentIcon {
                                    required property EquipmentSlotState modelData
                                    width: 44
                                    height: 44
                                    icon: modelData
                                }
                            }
                        }
                    }
                }

                // Everything off at once.
                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap
                    QuietButton {
                        objectName: "takeOffRunes"
                        implicitWidth: 150
                        text: "Take off runes"
                        button: root.card ? root.card.removeRunesButton : null
                    }
                    QuietButton {
                        objectName: "takeOffGear"
                        implicitWidth: 150
                        text: "Take off gear"
                        button: root.card ? root.card.removeItemsButton : null
                    }
                }

                // The stats with their values.
                Card {
                    width: parent.width
                    height: stats.implicitHeight + 2 * Theme.pad
                    Grid {
                        id: stats
                        width: parent.width
                        columns: 2
                        columnSpacing: Theme.pad
                        rowSpacing: 6
                        Repeater {
                            model: root.page ? root.page.equipmentPanel.card.fields : []
                            delegate: StatLine {
                                required property var modelData
                                field: modelData
                                width: (stats.width - Theme.pad) / 2
                            }
                        }
                    }
                }

                // The five equipment sets, the one worn lit.
                Row {
                    objectName: "sets"
                    visible: !!root.page && root.page.setSelector.shown
                    width: parent.width
                    spacing: Theme.gap
                    Caption {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Sets"
                        width: 44
                    }
                    Repeater {
                        model: root.page ? root.page.equipmentSets : []
                        delegate: Tile {
                            id: setTile
                            required property EquipmentSetState modelData
                            required property int index
                            width: (content.width - 44 - 5 * Theme.gap) / 5
                            height: Theme.touch
                            name: "swap-bag"
                            topColor: setTile.modelData.icon.top
                            bottomColor: setTile.modelData.icon.bottom
                            note: String(setTile.index + 1)
                            button: setTile.modelData.button
                        }
                    }
                }

                // Looks.
                Row {
                    objectName: "looks"
                    width: parent.width
                    spacing: Theme.gap
                    Repeater {
                        model: root.page ? root.page.skins : []
                        delegate: Tile {
                            id: look
                            required property SkinThumbState modelData
                            width: Theme.touch + 4
                            height: Theme.touch + 4
                            picture: look.modelData.picture
                            button: look.modelData.button
                            // The look shown now.
                            rarity: look.modelData.highlight.shown ? 4 : 1
                        }
                    }
                    QuietButton {
                        objectName: "buyLook"
                        implicitWidth: 150
                        button: root.page ? root.page.buySkinButton : null
                        Row {
                            anchors.centerIn: parent
                            spacing: 4
                            Caption {
                                font.weight: Font.DemiBold
                                text: "Buy look"
                            }
                            Icon {
                                width: 16
                                height: 16
                                anchors.verticalCenter: parent.verticalCenter
                                name: "gems"
                                topColor: Theme.gem
                                bottomColor: Theme.gem
                            }
                            Caption {
                                font.weight: Font.Bold
                                label: root.page ? root.page.buySkinCost : null
                            }
                        }
                    }
                }

                // Recommendations and the hero's guide.
                Row {
                    width: parent.width
                    spacing: Theme.gap
                    visible: !!root.page && root.page.recommendationButton.shown
                    Switch {
                        width: parent.width - guide.width - Theme.gap
                        text: "Show recommended gear"
                        toggle: root.page ? root.page.useRecommendationsToggle : null
                    }
                    QuietButton {
                        id: guide
                        implicitWidth: 100
                        text: "Guide"
                        button: root.page ? root.page.characterGuideButton : null
                    }
                }

                Card {
                    width: parent.width
                    height: story.implicitHeight + 2 * Theme.pad
                    Caption {
                        id: story
                        width: parent.width
                        wrapMode: Text.WordWrap
                        elide: Text.ElideNone
                        quiet: true
                        lineHeight: 1.15
                        label: root.page ? root.page.backstory : null
                    }
                }
            }
        }
    }

    HeroPagePopup {
        popup: root.page ? root.page.guidePanel : null
    }
    HeroPagePopup {
        popup: root.page ? root.page.confirmBuySkinPanel : null
        confirmText: "Buy"
        getGems: root.page ? root.page.confirmBuySkinButton : null
        price: root.page ? root.page.buySkinCost2 : null
    }
}
