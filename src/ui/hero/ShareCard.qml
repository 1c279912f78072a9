pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Roster
import Zv.Hero

// The hero's share card, centred on the screen for its capture: name and path points, the portrait
// with the bars, gear and runes beside it, the stats with their values, and the points spent in each
// path.
Item {
    id: root

    property ShareCardState panel: null
    readonly property EntityStatsState card: panel ? panel.statsPanel : null

    anchors.fill: parent
    visible: !!panel && panel.activeInHierarchy

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: layout
        objectName: "shareCard"
        anchors.centerIn: parent
        width: root.panel ? root.panel.layoutWidth : 0
        height: root.panel ? root.panel.layoutHeight : 0
        radius: Theme.radius
        border.color: Theme.goldBottom
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.selectedTab }
            GradientStop { position: 0.5; color: Theme.ground }
        }
        clip: true

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.gap

            Column {
                width: parent.width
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

            // The portrait, with the bars, the gear and the runes beside it.
            Item {
                width: parent.width
                height: 128
                Rectangle {
                    id: portrait
                    width: 120
                    height: 120
                    anchors.verticalCenter: parent.verticalCenter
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
                Column {
                    anchors.left: portrait.right
                    anchors.leftMargin: Theme.pad
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Bar {
                        width: parent.width
                        value: root.card ? root.card.healthBar.slider.value : 0
                        trail: root.card ? root.card.healthBar.trailing : 0
                        text: root.card ? root.card.healthBar.text.text : ""
                        fill: Theme.health
                    }
                    Bar {
                        width: parent.width
                        value: root.card ? root.card.staminaBar.slider.value : 0
                        trail: root.card ? root.card.staminaBar.trailing : 0
                        text: root.card ? root.card.staminaBar.text.text : ""
                        fill: Theme.stamina
                    }
                    Flow {
                        width: parent.width
                        spacing: 3
                        Repeater {
                            model: root.card ? root.card.gearIcons : []
                            delegate: UIItemIcon {
                                required property var modelData
                                icon: modelData
                                width: 26
                                height: 26
                            }
                        }
                    }
                    Flow {
                        width: parent.width
                        spacing: 3
                        Repeater {
                            // The fifth active rune only where the hero wears the Spellweave layout.
                            model: !root.card ? [] : root.card.runeSetSpellweave.shown || !root.card.runeSetRegular.shown
                                                     ? root.card.runeIcons : root.card.regularRuneIcons
                            delegate: UIItemIcon {
                                required property var modelData
                                icon: modelData
                                width: 24
                                height: 24
                            }
                        }
                    }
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
                    rowSpacing: 4
                    Repeater {
                        model: root.panel ? root.panel.equipmentPanel.card.fields : []
                        delegate: StatLine {
                            required property var modelData
                            field: modelData
                            width: (stats.width - Theme.pad) / 2
                        }
                    }
                }
            }

            // The points spent in each path.
            Card {
                width: parent.width
                height: paths.implicitHeight + 2 * Theme.pad
                Column {
                    id: paths
                    width: parent.width
                    spacing: 4
                    Repeater {
                        model: root.panel ? root.panel.pathNames.length : 0
                        delegate: Item {
                            id: row
                            required property int index
                            readonly property LabelState name: root.panel.pathNames[index]
                            readonly property LabelState score: root.panel.pathScores[index]
                            objectName: "sharePath" + index
                            width: paths.width
                            height: 22
                            visible: name.shown
                            Caption {
                                anchors.left: parent.left
                                anchors.right: scoreText.left
                                anchors.verticalCenter: parent.verticalCenter
                                label: row.name
                            }
                            Caption {
                                id: scoreText
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.title
                                font.family: Theme.numberFont
                                font.weight: Font.DemiBold
                                label: row.score
                            }
                        }
                    }
                }
            }
        }

        Caption {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            quiet: true
            font.family: Theme.titleFont
            text: "Zivarevovazo"
        }
    }
}
