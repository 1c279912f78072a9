pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Roster

// The picture a player shares of a fight, centred on the screen for its capture: the arena's picture
// and name, the game mode, the result and its length after a fight, and a card per hero with its
// portrait, bars, stats and gear.
Item {
    id: root

    property ShareFightState panel: null

    anchors.fill: parent
    visible: !!panel && panel.activeInHierarchy

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: layout
        objectName: "shareLayout"
        anchors.centerIn: parent
        width: root.panel ? root.panel.layoutWidth : 0
        height: root.panel ? root.panel.layoutHeight : 0
        radius: Theme.radius
        border.color: Theme.goldBottom
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 1; color: Theme.ground }
        }
        clip: true

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: -40
            width: parent.width * 0.8
            height: width
            picture: root.panel ? root.panel.arenaImage : null
            opacity: 0.16
        }

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            Item {
                width: parent.width
                height: Theme.touch
                Icon {
                    id: arenaIcon
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    picture: root.panel ? root.panel.arenaImage : null
                    shadow: true
                }
                Caption {
                    anchors.left: arenaIcon.visible ? arenaIcon.right : parent.left
                    anchors.leftMargin: Theme.gap
                    anchors.right: mode.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    heading: true
                    label: root.panel ? root.panel.arenaName : null
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textLarge
                }
                Icon {
                    id: mode
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? 36 : 0
                    height: 36
                    picture: root.panel ? root.panel.gameModeImage : null
                    shadow: true
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                visible: !!root.panel && root.panel.victoryText.text !== ""
                Caption {
                    label: root.panel ? root.panel.victoryText : null
                    font.family: Theme.titleFont
                    font.pixelSize: Theme.titleSize
                    font.weight: Font.DemiBold
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    quiet: true
                    label: root.panel ? root.panel.durationText : null
                }
            }

            Repeater {
                model: root.panel ? root.panel.statsPanels : []
                delegate: Card {
                    id: card
                    required property EntityStatsState modelData
                    width: column.width
                    height: 116
                    padding: 6
                    visible: modelData.active

                    Tile {
                        id: portrait
                        anchors.left: parent.left
                        anchors.top: parent.top
                        width: 48
                        height: 48
                        picture: card.modelData.portrait
                    }
                    Column {
                        id: heading
                        anchors.left: portrait.right
                        anchors.leftMargin: Theme.gap
                        anchors.right: parent.right
                        anchors.top: parent.top
                        spacing: 3
                        Item {
                            width: parent.width
                            height: 20
                            Caption {
                                anchors.left: parent.left
                                anchors.right: points.left
                                anchors.verticalCenter: parent.verticalCenter
                                heading: true
                                font.pixelSize: Theme.textLarge
                                label: card.modelData.nameField
                            }
                            Caption {
                                id: points
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                quiet: true
                                font.pixelSize: Theme.textSmall
                                label: card.modelData.pathPointsField
                            }
                        }
                        Row {
                            width: parent.width
                            spacing: Theme.gap
                            Bar {
                                width: (parent.width - Theme.gap) / 2
                                value: card.modelData.healthBar.slider.value
                                trail: card.modelData.healthBar.trailing
                                text: card.modelData.healthBar.text.text
                                fill: Theme.healthFill(card.modelData.healthBar)
                            }
                            Bar {
                                width: (parent.width - Theme.gap) / 2
                                value: card.modelData.staminaBar.slider.value
                                trail: card.modelData.staminaBar.trailing
                                text: card.modelData.staminaBar.text.text
                                fill: Theme.stamina
                            }
                        }
                        Flow {
                            width: parent.width
                            spacing: 2
                            Repeater {
                                model: card.modelData.runeIcons
                                delegate: UIItemIcon {
                                    required property var modelData
                                    icon: modelData
                                    width: 20
                                    height: 20
                                }
                            }
                        }
                    }
                    // The stats the hero has, each as its picture and value.
                    Grid {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        columns: 4
                        columnSpacing: Theme.gap
                        Repeater {
                            model: card.modelData.fields
                            delegate: Item {
                                id: stat
                                required property var modelData
                                width: (card.width - 2 * card.padding - 3 * Theme.gap) / 4
                                height: 17
                                visible: modelData.line.shown
                                Icon {
                                    id: statIcon
                                    width: 15
                                    height: 15
                                    anchors.verticalCenter: parent.verticalCenter
                                    picture: stat.modelData.icon
                                }
                                Caption {
                                    anchors.left: statIcon.right
                                    anchors.leftMargin: 5
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    font.pixelSize: Theme.textSmall + 1
                                    font.weight: Font.DemiBold
                                    label: stat.modelData.text
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
