pragma ComponentBehavior: Bound

import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Roster

// A stats card: the combatant's name and path points, its health and stamina, its innate stats and
// the stats it has, two to a line. A hero's card shows what the hero wears, its gear and then its runes,
// and carries the buttons that take off its runes or its equipment.
Card {
    id: root

    property EntityStatsState card: null
    // False where the screen shows the hero's runes itself, as its skills.
    property bool showRunes: true
    // Room kept under the card's lines for controls that a screen lays over the card's foot, and under
    // its name and bars for controls laid over its head (at headerTop).
    property real footer: 0
    property real header: 0
    readonly property real headerTop: headerSpace.y
    readonly property real fieldWidth: (width - 2 * padding - Theme.pad) / 2
    readonly property bool combatant: !!card && card.describesCombatant
    // The runes in the hero's layout: four active runes, or five for a Spellweaver, then the hero's own
    // rune and the passive runes it wears. Both layouts' flags are read, whichever the hero wears.
    readonly property bool spellweave: !!card && card.runeSetSpellweave.shown
    readonly property bool regular: !!card && card.runeSetRegular.shown
    readonly property var runes: !card ? [] : spellweave ? card.runeIcons : regular ? card.regularRuneIcons : []

    visible: !!card && card.active
    opacity: card ? card.screen.group.alpha : 0
    implicitHeight: column.implicitHeight + 2 * Theme.pad

    Column {
        id: column

        width: parent.width
        spacing: Theme.gap

        Item {
            width: parent.width
            height: Math.max(name.implicitHeight, points.implicitHeight)
            // The portrait takes the name's height, so the card is no taller for it.
            Icon {
                id: portrait
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: name.implicitHeight
                height: name.implicitHeight
                visible: root.combatant && !!root.card && root.card.portrait.shown
                picture: root.card ? root.card.portrait : null
                shadow: true
            }
            Caption {
                id: name
                anchors.left: portrait.visible ? portrait.right : parent.left
                anchors.leftMargin: portrait.visible ? Theme.gap : 0
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - points.width - Theme.gap - (portrait.visible ? portrait.width + Theme.gap : 0)
                heading: true
                font.pixelSize: Theme.textLarge + 2
                label: root.card ? root.card.nameField : null
            }
            Caption {
                id: points
                anchors.right: parent.right
                anchors.verticalCenter: name.verticalCenter
                quiet: true
                font.pixelSize: Theme.textSmall + 1
                label: root.card ? root.card.pathPointsField : null
            }
        }
        // The setup screen's card is tight: its bars go without their numbers.
        Row {
            width: parent.width
            spacing: Theme.gap
            Bar {
                width: (parent.width - Theme.gap) / 2
                value: root.card ? root.card.healthBar.slider.value : 0
                trail: root.card ? root.card.healthBar.trailing : 0
                fill: Theme.healthFill(root.card ? root.card.healthBar : null)
            }
            Bar {
                width: (parent.width - Theme.gap) / 2
                value: root.card ? root.card.staminaBar.slider.value : 0
                trail: root.card ? root.card.staminaBar.trailing : 0
                fill: Theme.stamina
                opacity: root.card && root.card.staminaBar.resting ? 0.5 : 1
            }
        }
        Item {
            id: headerSpace
            width: 1
            height: root.header
            visible: root.header > 0
        }
        // A hero's equipment slots, drawn by the module that gives them.
        Loader {
            id: equipment
            width: parent.width
            visible: status === Loader.Ready && !!root.card && root.card.equipmentSlots !== null
            active: !!root.card && root.card.equipmentSlotsView !== ""
            Component.onCompleted: equipment.load()
            function load() {
                if (root.card && root.card.equipmentSlotsView !== "")
                    setSource(root.card.equipmentSlotsView, {slots: root.card.equipmentSlots})
            }
        }
        Row {
            spacing: Theme.pad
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
        Grid {
            id: grid
            width: parent.width
            columns: 2
            columnSpacing: Theme.pad
            rowSpacing: 4
            Repeater {
                model: root.card ? root.card.fields : []
                delegate: StatLine {
                    required property var modelData
                    field: modelData
                    width: root.fieldWidth
                }
            }
        }
        Repeater {
            // The runes show here unless the screen or the module that gives slots of its own shows them.
            model: !root.card ? [] : root.showRunes && root.card.equipmentSlotsView === ""
                                     ? [root.card.gearIcons, root.runes] : [root.card.gearIcons]
            delegate: Flow {
                id: equipmentRow
                required property var modelData
                width: parent.width
                spacing: 4
                Repeater {
                    model: equipmentRow.modelData
                    delegate: UIItemIcon {
                        required property var modelData
                        icon: modelData
                        width: 34
                        height: 34
                    }
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: Theme.gap
            visible: !!root.card && (root.card.removeRunesButton.shown || root.card.removeItemsButton.shown)
            QuietButton {
                text: "Take off runes"
                button: root.card ? root.card.removeRunesButton : null
            }
            QuietButton {
                text: "Take off gear"
                button: root.card ? root.card.removeItemsButton : null
            }
        }
        Item {
            width: 1
            height: root.footer
            visible: root.footer > 0
        }
    }
}
