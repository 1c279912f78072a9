import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Roster
import Zv.Shell

// The team setup: the arena's name, the heroes on the left and the enemies on the right at their
// places, the cards of the hero and the enemy looked at, and the hold-to-fight button. A tap on the
// ground lets go of what is selected.
Panel {
    id: root

    property FightSetupState setup: null
    property CalculatingFightState calculating: null

    node: setup
    group: setup ? setup.screen.group : null
    anchors.fill: parent
    // Under the game's top bar; the tab bar hides while the setup shows.
    anchors.topMargin: Theme.topBarHeight

    readonly property int cell: Theme.tile + 14

    // The ground: the arena's night sky over its picture.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 0.55; color: Theme.nightBottom }
            GradientStop { position: 1; color: Theme.ground }
        }
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 240
        height: 240
        opacity: 0.08
        picture: root.setup ? root.setup.backgroundImage : null
    }
    PressArea {
        anchors.fill: parent
        button: root.setup ? root.setup.backdrop : null
    }

    Item {
        id: header
        width: parent.width
        height: 56
        x: root.setup ? root.setup.titlePose.x : 0
        y: root.setup ? root.setup.titlePose.y : 0
        opacity: root.setup ? root.setup.titlePose.opacity : 1
        IconButton {
            objectName: "setupBack"
            anchors.left: parent.left
            anchors.leftMargin: Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            name: "return-arrow"
            button: root.setup ? root.setup.backButton : null
        }
        Caption {
            anchors.centerIn: parent
            width: parent.width - 2 * (Theme.touch + Theme.pad)
            horizontalAlignment: Text.AlignHCenter
            heading: true
            label: root.setup ? root.setup.titleText : null
        }
        Item {
            anchors.right: parent.right
            anchors.rightMargin: Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch
            height: Theme.touch
            visible: !!root.setup && root.setup.empowerButton.shown
            IconButton {
                anchors.fill: parent
                name: "upgrade"
                topColor: Theme.goldTop
                bottomColor: Theme.goldBottom
                button: root.setup ? root.setup.empowerButton : null
            }
            Caption {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
                color: Theme.gain
                label: root.setup ? root.setup.empowerCount : null
            }
        }
        Icon {
            anchors.left: parent.left
            anchors.leftMargin: Theme.touch + Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            visible: !!root.setup && root.setup.aetherImage.shown
            name: "sparkles"
            topColor: Theme.gem
            bottomColor: Theme.progress
        }
    }

    // Heroes: the back row on the outside, the front row toward the middle.
    Item {
        id: heroes
        x: Theme.pad + (root.setup ? root.setup.heroesPose.x : 0)
        y: header.height + Theme.gap
        width: 2 * root.cell
        height: 2 * (root.cell + Theme.barHeight + 6)
        opacity: root.setup ? root.setup.heroesPose.opacity : 1
        Repeater {
            model: root.setup ? root.setup.leftIcons : []
            delegate: EntityIcon {
                required property var modelData
                objectName: "setupHero" + modelData.position
                slot: modelData
                x: (modelData.position >= 3 ? 0 : 1) * root.cell
                y: (modelData.position % 2 === 1 ? 0 : 1) * (root.cell + Theme.barHeight + 6)
            }
        }
    }
    Item {
        id: enemies
        x: root.width - Theme.pad - width + (root.setup ? root.setup.enemiesPose.x : 0)
        y: heroes.y
        width: 2 * root.cell
        height: heroes.height
        opacity: root.setup ? root.setup.enemiesPose.opacity : 1
        Repeater {
            model: root.setup ? root.setup.rightIcons : []
            delegate: EntityIcon {
                required property var modelData
                objectName: "setupEnemy" + modelData.position
                slot: modelData
                x: (modelData.position >= 3 ? 1 : 0) * root.cell
                y: (modelData.position % 2 === 1 ? 0 : 1) * (root.cell + Theme.barHeight + 6)
            }
        }
    }
    // The arena's saved team: save above the VS, load below it.
    Column {
        id: saveLoad
        visible: !!root.setup && root.setup.saveLoadButtons.shown
        anchors.horizontalCenter: parent.horizontalCenter
        y: heroes.y
        height: heroes.height
        spacing: height - 2 * Theme.touch
        IconButton {
            objectName: "setupSave"
            name: "save"
            topColor: Theme.goldTop
            bottomColor: Theme.goldBottom
            button: root.setup ? root.setup.saveButton : null
        }
        IconButton {
            objectName: "setupLoad"
            name: "load"
            topColor: Theme.goldTop
            bottomColor: Theme.goldBottom
            button: root.setup ? root.setup.loadButton : null
        }
    }
    Text {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: heroes.y + heroes.height / 2 - root.height / 2
        text: "VS"
        textFormat: Text.PlainText
        color: Theme.title
        opacity: 0.6
        font.family: Theme.titleFont
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
    }

    // The hero's card, and over it the enemy's card with the enemy's skills and the hero's runes. A
    // card longer than the room above the start button (a late hero's many stats on a short phone)
    // scrolls in that room.
    Flickable {
        id: heroArea
        objectName: "setupHeroCard"
        x: Theme.pad
        y: heroes.y + heroes.height + Theme.gap
        width: root.width - 2 * Theme.pad
        height: Math.min(heroCard.height, startRow.y - y - Theme.gap)
        visible: !!root.setup && root.setup.heroCard.active
        contentWidth: width
        contentHeight: heroCard.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        EntityStatsCard {
            id: heroCard
            width: heroArea.width
            card: root.setup ? root.setup.heroCard : null
            showRunes: false
            footer: heroSkills.visible ? 40 : 0
            // The hero's skills, four or five for a Spellweaver, as the runes that grant them, unless the
            // card carries rune slots of the hero screens.
            Row {
                id: heroSkills
                visible: !!root.setup && root.setup.heroCard.equipmentSlotsView === ""
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: 4
                Repeater {
                    model: !root.setup ? [] : root.setup.hero5Skills.shown ? root.setup.heroSkills2
                                           : root.setup.hero4Skills.shown ? root.setup.heroSkills : []
                    delegate: UIItemIcon {
                        required property var modelData
                        icon: modelData
                        width: 40
                        height: 40
                    }
                }
            }
            Row {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                spacing: 4
                IconButton {
                    objectName: heroStrip.visible ? "" : "setupHeroPage"
                    width: 32
                    height: 32
                    name: "visored-helm"
                    button: root.setup ? root.setup.heroPageButton : null
                }
                IconButton {
                    width: 32
                    height: 32
                    name: "cancel"
                    topColor: Theme.loss
                    bottomColor: Theme.badge
                    button: root.setup ? root.setup.removeHeroButton : null
                }
            }
        }
    }
    EntityStatsCard {
        id: enemyCard
        x: Theme.pad
        y: heroArea.y
        width: root.width - 2 * Theme.pad
        edgeColor: Theme.enemyEdge
        card: root.setup ? root.setup.enemyCard : null
        // The enemy's skills sit under its name, where the hero's card shows the hero's runes, so that a
        // skill's description over the card's foot leaves them in sight. With a hero looked at too, the
        // card covers the hero's and carries the hero's runes under the enemy's skills: whichever row a
        // skill is described from, both sides' turns are in view together.
        header: versus.height
        // Over the hero's card it covers that card whole and takes the presses meant for it: a tap on it
        // is a tap on the ground, never on a hidden control of the hero's card.
        height: heroStrip.visible ? Math.max(implicitHeight, heroArea.height) : implicitHeight
        PressArea {
            z: -1
            anchors.fill: parent
            anchors.margins: -enemyCard.padding
            visible: heroStrip.visible
            button: root.setup ? root.setup.backdrop : null
        }
        Column {
            id: versus
            y: enemyCard.headerTop
            width: parent.width
            spacing: Theme.gap
            Row {
                id: enemySkills
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Icon {
                    width: 22
                    height: 22
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !!root.setup && root.setup.enemy5Skills.active
                    picture: root.setup ? root.setup.fifthSkillIcon : null
                }
                Repeater {
                    model: !root.setup ? [] : root.setup.enemy5Skills.active ? root.setup.enemySkills2
                                                                              : root.setup.enemySkills
                    delegate: FightSkillIcon {
                        required property var modelData
                        required property int index
                        objectName: "setupEnemySkill" + index
                        skill: modelData
                    }
                }
            }
            Item {
                id: heroStrip
                objectName: "setupHeroStrip"
                readonly property var heroCardState: root.setup ? root.setup.heroCard : null
                readonly property bool slotsView: !!heroCardState && heroCardState.equipmentSlotsView !== ""
                visible: !!heroCardState && heroCardState.active
                width: parent.width
                height: Math.max(heroFace.height, slotsView ? heroRunes.height : heroSkillIcons.height)
                Rectangle {
                    width: parent.width
                    height: 1
                    y: -Theme.gap / 2
                    color: Theme.cardEdge
                }
                // The way to the hero's page, which the enemy's card covers on the hero's.
                IconButton {
                    id: heroFace
                    objectName: heroStrip.visible ? "setupHeroPage" : ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.touch
                    height: Theme.touch
                    name: "visored-helm"
                    button: root.setup ? root.setup.heroPageButton : null
                }
                // The rune slots of the hero screens when the hero card has them, else the runes as icons.
                Loader {
                    id: heroRunes
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.verticalCenter
                    active: heroStrip.slotsView
                    Component.onCompleted: {
                        if (heroStrip.slotsView)
                            setSource(heroStrip.heroCardState.equipmentSlotsView,
                                      {slots: heroStrip.heroCardState.equipmentSlots, slot: Theme.touch})
                    }
                }
                Row {
                    id: heroSkillIcons
                    visible: !heroStrip.slotsView
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Repeater {
                        model: !root.setup || heroStrip.slotsView ? []
                               : root.setup.hero5Skills.shown ? root.setup.heroSkills2
                               : root.setup.hero4Skills.shown ? root.setup.heroSkills : []
                        delegate: UIItemIcon {
                            required property var modelData
                            icon: modelData
                            width: 40
                            height: 40
                        }
                    }
                }
            }
        }
    }

    Row {
        id: startRow
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.pad
        spacing: Theme.gap
        HoldButton {
            width: 150
            height: Theme.touch + 4
            hold: root.setup ? root.setup.abandonButton : null
            text: "Hold to give up"
            gold: false
        }
        HoldButton {
            objectName: "setupStart"
            width: 190
            height: Theme.touch + 4
            hold: root.setup ? root.setup.startButton : null
            screen: root.setup ? root.setup.startScreen : null
            text: "Hold to fight"
        }
        Item {
            width: Theme.touch
            height: Theme.touch
            visible: !!root.setup && root.setup.shareNode.active && root.setup.shareButton.shown
            opacity: root.setup ? root.setup.shareScreen.group.alpha : 0
            IconButton {
                anchors.fill: parent
                name: "share"
                button: root.setup ? root.setup.shareButton : null
            }
        }
    }
    AutoFade {
        y: parent.height - 130
        fade: root.setup ? root.setup.noAdventurers : null
    }
    AutoFade {
        y: parent.height - 130
        fade: root.setup ? root.setup.loadFailPanel : null
    }
    HeroPicker {
        picker: root.setup ? root.setup.picker : null
    }
    RestAndLoadDialog {
        popup: root.setup ? root.setup.restAndLoadPanel : null
    }
}
