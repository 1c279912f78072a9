pragma ComponentBehavior: Bound

import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Roster

// The stats description popup: the stats that a hero, an item or an ability has, each with its
// picture and name, and the hints that explain a skill. A combatant's card also shows its health and
// stamina and what it wears.
Item {
    id: root

    property EntityStatsState card: null
    readonly property bool combatant: !!card && card.describesCombatant
    // The runes in the hero's layout: four active runes, or five for a Spellweaver, then the hero's own
    // rune and the passive runes it wears. Both layouts' flags are read, whichever the hero wears.
    readonly property bool spellweave: !!card && card.runeSetSpellweave.shown
    readonly property bool regular: !!card && card.runeSetRegular.shown
    readonly property var runes: !card ? [] : spellweave ? card.runeIcons : regular ? card.regularRuneIcons : []

    anchors.fill: parent
    visible: !!card && card.active
    opacity: card ? card.screen.group.alpha : 0

    Dialog {
        objectName: "statsDescription"
        title: root.card ? root.card.nameField.text : ""
        cardHeight: Math.min(root.height - 4 * Theme.pad, column.implicitHeight + Theme.touch + 3 * Theme.pad)
        closeButton: root.card ? root.card.closeButton : null

        ScrollArea {
            anchors.fill: parent
            contentHeight: column.implicitHeight

            Column {
                id: column

                x: Theme.pad
                width: parent.width - 2 * Theme.pad
                spacing: Theme.gap

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56
                    height: 56
                    visible: root.combatant && !!root.card && root.card.portrait.shown
                    picture: root.card ? root.card.portrait : null
                    shadow: true
                }
                Caption {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    quiet: true
                    visible: root.combatant && !!root.card && root.card.pathPointsField.shown
                    text: root.card ? "Path points " + root.card.pathPointsField.text : ""
                }
                Row {
                    width: parent.width
                    spacing: Theme.gap
                    visible: root.combatant
                    Bar {
                        width: (parent.width - Theme.gap) / 2
                        value: root.card ? root.card.healthBar.slider.value : 0
                        trail: root.card ? root.card.healthBar.trailing : 0
                        text: root.card ? root.card.healthBar.text.text : ""
                        fill: Theme.healthFill(root.card ? root.card.healthBar : null)
                    }
                    Bar {
                        width: (parent.width - Theme.gap) / 2
                        value: root.card ? root.card.staminaBar.slider.value : 0
                        trail: root.card ? root.card.staminaBar.trailing : 0
                        text: root.card ? root.card.staminaBar.text.text : ""
                        fill: Theme.stamina
                        opacity: root.card && root.card.staminaBar.resting ? 0.5 : 1
                    }
                }
                Row {
                    spacing: Theme.pad
                    visible: root.combatant
                    Repeater {
                        model: root.card ? [root.card.innateStat, root.card.innateStat2] : []
                        delegate: StatLine {
                            required property var modelData
                            field: modelData
                            width: 150
                            innate: true
                        }
                    }
                }
                Caption {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    visible: !!root.card && root.card.weaponTip.shown
                    text: "A weapon's skill: its wearer strikes with it whenever no rune skill is ready."
                }
                Caption {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    visible: !!root.card && root.card.runeTip.shown
                    text: "A rune's skill: its wearer uses it once the rune's cost is gathered."
                }
                Caption {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    visible: !!root.card && root.card.targetingTip.shown
                    label: root.card ? root.card.targetingText : null
                }
                Caption {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    visible: !!root.card && root.card.bonusDamageTip.shown
                    text: "This skill adds bonus damage to the strike it goes with."
                }
                Grid {
                    width: parent.width
                    columns: 2
                    columnSpacing: Theme.pad
                    rowSpacing: 4
                    Repeater {
                        model: root.card ? root.card.fields : []
                        delegate: Item {
                            id: line
                            required property var modelData
                            readonly property var field: modelData
                            visible: !!line.field && line.field.line.shown
                            width: (column.width - Theme.pad) / 2
                            height: 22
                            Icon {
                                id: icon
                                width: 18
                                height: 18
                                anchors.verticalCenter: parent.verticalCenter
                                picture: line.field ? line.field.icon : null
                            }
                            Caption {
                                anchors.left: icon.right
                                anchors.leftMargin: 6
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                font.pixelSize: Theme.textSmall + 2
                                label: line.field ? line.field.text : null
                            }
                        }
                    }
                }
                Repeater {
                    model: root.card ? [root.card.gearIcons, root.runes] : []
                    delegate: Flow {
                        id: worn
                        required property var modelData
                        width: column.width
                        spacing: 4
                        visible: root.combatant
                        Repeater {
                            model: worn.modelData
                            delegate: UIItemIcon {
                                required property var modelData
                                icon: modelData
                                width: 34
                                height: 34
                            }
                        }
                    }
                }
            }
        }
    }
}
