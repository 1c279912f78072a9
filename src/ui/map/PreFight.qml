import QtQuick
import Zv.Kit
import Zv.Map
import Zv.Roster

// The arena information: name and level, what lives there and what it drops, the kills to the next
// harvest, the tip, and the way on: fight, practice, purify, empower. Its popups (purify, empower,
// practice, an enemy's description) open over it.
Panel {
    id: root

    property PreFightState info: null

    node: info
    group: info ? info.screen.group : null
    anchors.fill: parent

    // A tap beside the card closes it, as the back key and the close button do.
    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        MouseArea {
            anchors.fill: parent
            onClicked: if (root.info) root.info.closeButton.click()
        }
    }

    Card {
        id: card
        x: Theme.pad
        y: 56
        width: parent.width - 2 * Theme.pad
        height: column.implicitHeight + 2 * Theme.pad

        Column {
            id: column
            width: parent.width
            spacing: Theme.gap

            Item {
                width: parent.width
                height: Math.max(name.implicitHeight, Theme.touch)
                Caption {
                    id: name
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.touch
                    horizontalAlignment: Text.AlignHCenter
                    heading: true
                    label: root.info ? root.info.nameText : null
                }
                IconButton {
                    objectName: "arenaInformationClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "cancel"
                    button: root.info ? root.info.closeButton : null
                }
            }
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                quiet: true
                label: root.info ? root.info.descriptionText : null
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Repeater {
                    model: root.info ? root.info.enemies : []
                    delegate: EntityIcon {
                        required property var modelData
                        slot: modelData
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                visible: !!root.info && root.info.harvestCountText.shown
                Icon {
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    picture: root.info ? root.info.harvestCountImage : null
                }
                Caption {
                    text: "Kills to the next harvest:"
                    quiet: true
                }
                Caption {
                    font.weight: Font.Bold
                    color: Theme.gain
                    label: root.info ? root.info.harvestCountText : null
                }
            }
            Column {
                width: parent.width
                spacing: 4
                visible: !!root.info && root.info.rewardsPanel.shown
                Caption {
                    text: "May drop"
                    quiet: true
                    font.pixelSize: Theme.textSmall + 1
                }
                Row {
                    spacing: Theme.gap
                    Repeater {
                        model: root.info ? root.info.rewards : []
                        delegate: UIItemIcon {
                            required property ItemIconState modelData
                            width: 48
                            height: 48
                            icon: modelData
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: tip.implicitHeight + tipTitle.implicitHeight + 4
                visible: !!root.info && root.info.tipTitle.shown
                clip: true
                Caption {
                    id: tipTitle
                    x: root.info ? root.info.titleTipPose.x : 0
                    opacity: root.info ? root.info.titleTipPose.opacity : 1
                    text: "Tip"
                    color: Theme.title
                    font.weight: Font.Bold
                }
                Caption {
                    id: tip
                    anchors.top: tipTitle.bottom
                    anchors.topMargin: 4
                    x: root.info ? root.info.tipPose.x : 0
                    opacity: root.info ? root.info.tipPose.opacity : 1
                    width: parent.width
                    wrapMode: Text.WordWrap
                    elide: Text.ElideNone
                    label: root.info ? root.info.tipDescription : null
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                QuietButton { text: "Purify"; button: root.info ? root.info.purifyButton : null }
                QuietButton { text: "Empower"; button: root.info ? root.info.empowerButton : null }
                QuietButton { text: "Practice"; button: root.info ? root.info.practiceButton : null }
            }
            MainButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Choose a team"
                button: root.info ? root.info.fightButton : null
            }
        }
    }

    // Purify: one harvest less, for gold or gems.
    Item {
        anchors.fill: parent
        visible: !!root.info && root.info.purifyPanel.active
        Dialog {
            title: "Purify"
            cardHeight: 230
            closeButton: root.info ? root.info.closePurifyButton : null
            Column {
                y: Theme.gap
                width: parent.width
                spacing: Theme.pad
                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: root.info ? root.info.purifyLevelText : null
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    MainButton {
                        width: 140
                        button: root.info ? root.info.confirmPurifyGoldButton : null
                        text: root.info ? root.info.purifyGoldText.text : ""
                    }
                    MainButton {
                        width: 140
                        gold: false
                        button: root.info ? root.info.confirmPurifyGemsButton : null
                        text: root.info ? root.info.purifyGemsText.text : ""
                    }
                }
            }
        }
    }

    // The empower window: the level for the next fight and what it gives.
    Item {
        anchors.fill: parent
        visible: !!root.info && root.info.empowerWindow.active
        Dialog {
            title: "Empower"
            cardHeight: 290
            closeButton: root.info ? root.info.closeEmpowerButton : null
            Row {
                id: stepper
                y: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.pad
                QuietButton { text: "−"; width: Theme.touch; button: root.info ? root.info.decrementEmpowerButton : null }
                Caption {
                    width: 130
                    height: Theme.touch
                    horizontalAlignment: Text.AlignHCenter
                    heading: true
                    label: root.info ? root.info.empowerNumberText : null
                }
                QuietButton { text: "+"; width: Theme.touch; button: root.info ? root.info.incrementEmpowerButton : null }
            }
            Row {
                anchors.top: stepper.bottom
                anchors.topMargin: Theme.pad
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.pad
                Column {
                    Repeater {
                        model: ["Enemy health", "Enemy stats", "Gold", "Items", "Experience", "Most wounds"]
                        delegate: Caption {
                            required property string modelData
                            text: modelData
                            quiet: true
                            height: 20
                        }
                    }
                }
                Caption {
                    lineHeight: 20
                    lineHeightMode: Text.FixedHeight
                    verticalAlignment: Text.AlignTop
                    label: root.info ? root.info.empowerValuesText : null
                }
            }
        }
    }

    PracticeFight {
        practice: root.info ? root.info.practicePanel : null
    }
    EnemyDescription {
        description: root.info ? root.info.enemyDescription : null
    }
}
