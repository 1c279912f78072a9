pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Roster

// The post-fight panel: the result under a trophy or a broken skull, the gold and experience won, the
// rewards revealed one by one, a row per hero with the health it fell to and the stamina it has left,
// and the actions: repeat (or rest and repeat), back to the setup, practise again, harvest, replay, log,
// share and close. The rest-and-repeat popup sits over it.
Item {
    id: root

    property PostFightState panel: null
    // Between the game's bars; a test may show the panel alone.
    property bool betweenBars: true

    anchors.fill: parent
    anchors.topMargin: betweenBars ? Theme.topBarHeight : 0
    anchors.bottomMargin: betweenBars ? Theme.tabBarHeight : 0
    visible: !!panel && panel.activeInHierarchy
    opacity: panel ? panel.screen.group.alpha : 0

    // The replay's mark of a fallen combatant, over a hero's greyed portrait.
    component FellMark: Icon {
        height: width
        name: "broken-skull"
        topColor: Theme.text
        bottomColor: Theme.loss
        shadow: true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        MouseArea { anchors.fill: parent }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: actions.height + 2 * Theme.gap
        contentHeight: column.implicitHeight + 2 * Theme.gap
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: Theme.gap
            y: Theme.gap
            width: scroller.width - 2 * Theme.gap
            spacing: Theme.gap

            // ---- The result ------------------------------------------------------------------
            Card {
                width: parent.width
                height: 132
                edgeColor: root.panel && root.panel.victoryObject.shown ? Theme.goldBottom : Theme.cardEdge

                Item {
                    id: emblem
                    width: 76
                    height: 76
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    Rectangle {
                        anchors.centerIn: parent
                        width: 72
                        height: 72
                        radius: 36
                        color: Theme.well
                        border.color: root.panel && root.panel.victoryObject.shown ? Theme.goldTop : Theme.loss
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: root.panel && root.panel.victoryObject.shown
                        name: "trophy"
                        topColor: Theme.goldEdge
                        bottomColor: Theme.goldBottom
                        width: 48
                        height: 48
                        shadow: true
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: root.panel && root.panel.defeatObject.shown
                        name: "broken-skull"
                        topColor: Theme.text
                        bottomColor: Theme.loss
                        width: 48
                        height: 48
                        shadow: true
                    }
                }
                Column {
                    anchors.left: emblem.right
                    anchors.leftMargin: Theme.pad
                    anchors.right: closer.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Caption {
                        objectName: "title"
                        width: parent.width
                        heading: true
                        label: root.panel ? root.panel.title : null
                        font.pixelSize: Theme.titleLarge - 4
                    }
                    Caption {
                        width: parent.width
                        label: root.panel ? root.panel.arenaName : null
                        quiet: true
                    }
                    Row {
                        spacing: Theme.pad
                        height: 26
                        Row {
                            objectName: "goldWon"
                            spacing: 4
                            visible: root.panel && root.panel.goldObtained.text !== ""
                            Icon { name: "two-coins"; topColor: Theme.gold; bottomColor: Theme.goldBottom; width: 20; height: 20; anchors.verticalCenter: parent.verticalCenter }
                            Caption { label: root.panel ? root.panel.goldObtained : null; color: Theme.gold; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
                        }
                        Caption {
                            objectName: "exp"
                            anchors.verticalCenter: parent.verticalCenter
                            label: root.panel ? root.panel.expObtained : null
                            color: Theme.gem
                        }
                    }
                    Row {
                        spacing: 4
                        visible: root.panel && root.panel.purificationCountImage.shown
                        Icon { picture: null; name: "sickle"; topColor: Theme.gain; bottomColor: Theme.gain; width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter }
                        Caption { label: root.panel ? root.panel.purificationCount : null; quiet: true; font.pixelSize: Theme.textSmall + 1 }
                    }
                }
                IconButton {
                    id: closer
                    objectName: "close"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: -4
                    name: "cancel"
                    button: root.panel ? root.panel.closeButton : null
                }
                ParticleLayer {
                    x: parent.width / 2
                    y: parent.height
                    emitter: root.panel ? root.panel.expParticles : null
                }
            }

            // ---- Rewards -----------------------------------------------------------------------
            Card {
                id: rewardCard
                visible: root.panel && (root.panel.smallIngredientBorder.shown || root.panel.largeIngredientBorder.shown)
                width: parent.width
                height: rewardFlow.implicitHeight + 2 * Theme.pad + 22
                edgeColor: root.panel && root.panel.largeIngredientBorder.shown ? Theme.goldBottom : Theme.cardEdge
                Caption { text: "Rewards"; quiet: true; font.pixelSize: Theme.textSmall + 1 }
                Flow {
                    id: rewardFlow
                    y: 22
                    width: parent.width
                    spacing: Theme.gap
                    Tile {
                        objectName: "goldReward"
                        visible: !!root.panel && root.panel.goldRewardIcon.shown
                        width: 56
                        height: 56
                        name: "two-coins"
                        topColor: Theme.gold
                        bottomColor: Theme.goldBottom
                        rarity: 4
                        note: root.panel ? root.panel.goldObtained.text : ""
                    }
                    Repeater {
                        model: root.panel ? root.panel.rewards : []
                        UIItemIcon {
                            required property ItemIconState modelData
                            required property int index
                            objectName: "reward" + index
                            icon: modelData
                            width: 56
                            height: 56
                            opacity: visible ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: Theme.quick * 2 } }
                        }
                    }
                }
            }

            // ---- Heroes ------------------------------------------------------------------------
            Switch {
                objectName: "details"
                width: parent.width
                implicitHeight: 36
                text: "Detailed results"
                toggle: root.panel ? root.panel.detailsToggle : null
            }
            Repeater {
                model: root.panel ? root.panel.heroes : []
                Card {
                    id: heroCard
                    required property var modelData
                    required property int index
                    objectName: "heroRow" + index
                    visible: modelData.shown && !(root.panel && root.panel.detailsToggle.isOn)
                    width: column.width
                    height: 78
                    padding: 8
                    Tile {
                        id: portrait
                        width: 60
                        height: 60
                        anchors.verticalCenter: parent.verticalCenter
                        picture: heroCard.modelData.portrait
                        grey: heroCard.modelData.fell
                    }
                    FellMark {
                        objectName: "fellMark"
                        anchors.centerIn: portrait
                        width: portrait.width * 0.5
                        visible: heroCard.modelData.fell
                    }
                    Column {
                        anchors.left: portrait.right
                        anchors.leftMargin: Theme.pad
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Item {
                            width: parent.width
                            height: 20
                            Caption {
                                anchors.left: parent.left
                                anchors.right: state.left
                                label: heroCard.modelData.heroName
                                font.weight: Font.DemiBold
                            }
                            Row {
                                id: state
                                anchors.right: parent.right
                                spacing: 4
                                // A hero who fell in a won fight is back on its feet; the row says it fell.
                                Caption {
                                    objectName: "fellWord"
                                    visible: heroCard.modelData.fell
                                    text: "Fell ·"
                                    color: Theme.loss
                                    font.pixelSize: Theme.textSmall
                                }
                                Caption {
                                    text: heroCard.modelData.ready ? "Ready" : "Needs rest"
                                    color: heroCard.modelData.ready ? Theme.gain : Theme.stamina
                                    font.pixelSize: Theme.textSmall
                                }
                            }
                        }
                        Bar {
                            width: parent.width
                            value: heroCard.modelData.healthBar.slider.value
                            trail: heroCard.modelData.healthBar.trailing
                            text: heroCard.modelData.healthBar.text.text
                        }
                        Bar {
                            width: parent.width
                            visible: heroCard.modelData.staminaShown
                            value: heroCard.modelData.staminaBar.slider.value
                            trail: heroCard.modelData.staminaBar.trailing
                            text: heroCard.modelData.staminaBar.text.text
                            fill: Theme.stamina
                        }
                        Row {
                            spacing: Theme.pad
                            Row {
                                spacing: 3
                                Icon { name: "crossed-swords"; width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter }
                                Caption { label: heroCard.modelData.damage; font.pixelSize: Theme.textSmall + 1 }
                            }
                            Row {
                                spacing: 3
                                Icon { name: "broken-skull"; width: 14; height: 14; topColor: Theme.loss; bottomColor: Theme.loss; anchors.verticalCenter: parent.verticalCenter }
                                Caption { label: heroCard.modelData.taken; font.pixelSize: Theme.textSmall + 1 }
                            }
                            Row {
                                spacing: 3
                                Icon { name: "health-potion"; width: 14; height: 14; topColor: Theme.gain; bottomColor: Theme.gain; anchors.verticalCenter: parent.verticalCenter }
                                Caption { label: heroCard.modelData.healing; font.pixelSize: Theme.textSmall + 1 }
                            }
                        }
                    }
                }
            }
            Repeater {
                model: root.panel ? root.panel.detailedHeroes : []
                Card {
                    id: detailCard
                    required property var modelData
                    required property int index
                    objectName: "detailed" + index
                    visible: modelData.shown && !!root.panel && root.panel.detailsToggle.isOn
                    width: column.width
                    // As tall as the bars and the four result texts under them.
                    height: Math.max(detailPortrait.height, detailHead.height) + Theme.gap + detailGrid.height + 2 * padding
                    padding: 8
                    Tile {
                        id: detailPortrait
                        width: 44
                        height: 44
                        picture: detailCard.modelData.portrait
                        grey: detailCard.modelData.fell
                    }
                    FellMark {
                        anchors.centerIn: detailPortrait
                        width: detailPortrait.width * 0.5
                        visible: detailCard.modelData.fell
                    }
                    Column {
                        id: detailHead
                        anchors.left: detailPortrait.right
                        anchors.leftMargin: Theme.pad
                        anchors.right: parent.right
                        spacing: 4
                        Caption {
                            width: parent.width
                            label: detailCard.modelData.heroName
                            font.weight: Font.DemiBold
                        }
                        // The lowest health of the fight and the stamina it left, with their numbers.
                        Bar {
                            objectName: "detailedHealth"
                            width: parent.width
                            value: detailCard.modelData.healthBar.slider.value
                            trail: detailCard.modelData.healthBar.trailing
                            text: detailCard.modelData.healthBar.text.text
                        }
                        Bar {
                            objectName: "detailedStamina"
                            width: parent.width
                            visible: detailCard.modelData.staminaShown
                            value: detailCard.modelData.staminaBar.slider.value
                            trail: detailCard.modelData.staminaBar.trailing
                            text: detailCard.modelData.staminaBar.text.text
                            fill: Theme.stamina
                        }
                    }
                    Grid {
                        id: detailGrid
                        objectName: "detailedResults"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        y: Math.max(detailPortrait.height, detailHead.height) + Theme.gap
                        columns: 2
                        rowSpacing: 6
                        columnSpacing: Theme.pad
                        Repeater {
                            model: [detailCard.modelData.damage, detailCard.modelData.taken,
                                    detailCard.modelData.outgoingHits, detailCard.modelData.incomingHits]
                            Caption {
                                required property var modelData
                                required property int index
                                width: (detailGrid.width - detailGrid.columnSpacing) / 2
                                label: modelData
                                font.pixelSize: Theme.textSmall
                                elide: Text.ElideNone
                                lineHeight: 1.1
                            }
                        }
                    }
                }
            }
        }
    }

    // ---- Actions -----------------------------------------------------------------------------
    Column {
        id: actions
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gap

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            IconButton { objectName: "replay"; name: "film-projector"; button: root.panel ? root.panel.replayButton : null }
            IconButton { objectName: "log"; name: "scroll-unfurled"; button: root.panel ? root.panel.logButton : null }
            IconButton { objectName: "share"; name: "share"; button: root.panel ? root.panel.shareFightButton : null }
            QuietButton { objectName: "setup"; text: "Setup"; button: root.panel ? root.panel.setupButton : null }
            QuietButton { objectName: "practice"; text: "Practice"; button: root.panel ? root.panel.practiceButton : null }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            MainButton { objectName: "repeat"; text: "Repeat"; button: root.panel ? root.panel.repeatButton : null }
            MainButton { objectName: "restAndRepeat"; text: "Rest and repeat"; button: root.panel ? root.panel.restAndRepeatButton : null }
            MainButton { objectName: "purify"; text: "Harvest"; button: root.panel ? root.panel.purifyButton : null }
        }
    }

    // ---- The rest-and-repeat popup -----------------------------------------------------------
    Item {
        anchors.fill: parent
        visible: !!root.panel && root.panel.confirmScreen.activeInHierarchy
        Dialog {
            title: "Rest and repeat"
            cardHeight: 300
            closeButton: root.panel ? root.panel.confirmCloseButton : null
            Column {
                width: parent.width
                spacing: Theme.gap
                Caption {
                    width: parent.width
                    text: "Some heroes need rest. Heal them now and fight again."
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    quiet: true
                    horizontalAlignment: Text.AlignHCenter
                }
                ListRow {
                    objectName: "restAll"
                    width: parent.width
                    implicitHeight: 56
                    title: "Rest every hero"
                    tile.name: "bed"
                    tile.rarity: 1
                    opacity: root.panel && root.panel.confirmRestAllAndRepeatButton.interactable ? 1 : 0.45
                    trailingWidth: 90
                    onClicked: root.panel.confirmRestAllAndRepeatButton.click()
                    Caption { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; label: root.panel ? root.panel.instantRestAllGemCosts : null }
                }
                ListRow {
                    objectName: "restExhausted"
                    width: parent.width
                    implicitHeight: 56
                    title: "Rest the exhausted"
                    tile.name: "health-potion"
                    tile.rarity: 1
                    opacity: root.panel && root.panel.confirmRestExhaustedAndRepeatButton.interactable ? 1 : 0.45
                    trailingWidth: 90
                    onClicked: root.panel.confirmRestExhaustedAndRepeatButton.click()
                    Caption { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; label: root.panel ? root.panel.instantRestExhaustedGemCosts : null }
                }
                ListRow {
                    objectName: "restTickets"
                    visible: !!root.panel && root.panel.ticketGroup.shown
                    width: parent.width
                    implicitHeight: 56
                    title: "Rest with tickets"
                    tile.name: "hourglass"
                    tile.rarity: 2
                    opacity: root.panel && root.panel.confirmRestAllAndRepeatButtonTickets.interactable ? 1 : 0.45
                    trailingWidth: 90
                    onClicked: root.panel.confirmRestAllAndRepeatButtonTickets.click()
                    Caption { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; label: root.panel ? root.panel.instantRestAllTicketCosts : null }
                }
            }
        }
    }
}
