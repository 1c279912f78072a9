import QtQuick
import Zv.Kit

// The bar over every tab: the way back, the guild's level and experience with the tickets held and the
// fight count under it, gold and gems, help and options. A saving mark shows while the game writes.
Rectangle {
    id: root

    property ButtonState back: null
    property LabelState fights: null
    property LabelState restTickets: null
    property LabelState adTickets: null
    property bool restTicketsShown: false
    property bool adTicketsShown: false
    property bool saving: false
    property int level: 1
    property real experience: 0
    property LabelState gold: null
    property LabelState gems: null
    // The counts abbreviated, shown while the bar is too narrow for both sides in full.
    property LabelState goldShort: null
    property LabelState gemsShort: null
    property string goldText: ""
    property string gemsText: ""
    // Each counter's currency picture; a bar given none shows the usual coins and gem.
    property PictureState goldPicture: null
    property PictureState gemsPicture: null
    // The small picture and word on each counter's tag.
    property PictureState goldNoteIcon: null
    property LabelState goldNote: null
    property PictureState gemsNoteIcon: null
    property LabelState gemsNote: null
    // The screen's buttons behind the gold and gem pills, pressed with them when given.
    // The guild level badge's button, pressed by a tap on the badge.
    property ButtonState levelButton: null
    property ButtonState goldButton: null
    property ButtonState gemsButton: null
    property bool showOptions: true
    signal levelClicked()
    signal goldClicked()
    signal gemsClicked()
    signal helpClicked()
    signal optionsClicked()

    // With the back arrow, the tickets and large counts, the two sides may not fit the bar side by side
    // at their full sizes. The bar then gives way so that nothing of either side is covered: the counts
    // are abbreviated (147,063 reads 147K), and the buttons and pills draw closer together.
    readonly property bool backShown: !!back && back.shown
    readonly property bool crowded: (backShown ? Theme.touch + left.spacing : Theme.gap) + badge.width + left.spacing
                                    + info.implicitWidth + Theme.gap + goldPill.fullWidth + gemsPill.fullWidth
                                    + (showOptions ? 2 : 1) * (Theme.touch + 4) + 4 + 2 > width
    readonly property real buttonWidth: crowded ? 34 : Theme.touch

    implicitHeight: Theme.topBarHeight
    color: Theme.bar

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.barEdge
    }

    Row {
        id: left
        anchors.left: parent.left
        anchors.leftMargin: root.backShown ? 0 : Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        IconButton {
            anchors.verticalCenter: parent.verticalCenter
            width: root.buttonWidth
            iconSize: Theme.touch * 0.62
            visible: root.backShown
            name: "return-arrow"
            button: root.back
        }
        Rectangle {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            color: Theme.cardBottom
            border.color: Theme.goldTop
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: root.level
                textFormat: Text.PlainText
                color: Theme.title
                font.family: Theme.numberFont
                font.pixelSize: Theme.textNormal
                font.weight: Font.Bold
            }
            // A touch target wider than the badge.
            MouseArea {
                anchors.centerIn: parent
                width: Theme.touch
                height: Theme.touch
                onClicked: {
                    if (root.levelButton)
                        root.levelButton.click()
                    root.levelClicked()
                }
            }
        }
        Column {
            id: info
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            Row {
                spacing: 4
                Bar {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56
                    height: 7
                    value: root.experience
                    fill: Theme.goldTop
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    visible: root.saving
                    name: "save"
                    topColor: Theme.text
                    bottomColor: Theme.quietText
                    SequentialAnimation on opacity {
                        running: root.saving
                        loops: Animation.Infinite
                        NumberAnimation { from: 1; to: 0.35; duration: Theme.calm / 4 }
                        NumberAnimation { from: 0.35; to: 1; duration: Theme.calm / 4 }
                    }
                }
            }
            Row {
                spacing: 6
                visible: fightCount.visible || root.restTicketsShown || root.adTicketsShown
                Caption {
                    id: fightCount
                    visible: !!root.fights && root.fights.shown
                    label: root.fights
                    quiet: true
                    font.pixelSize: Theme.textSmall
                }
                Repeater {
                    model: [
                        { icon: "night-sleep", label: root.restTickets, shown: root.restTicketsShown },
                        { icon: "ticket", label: root.adTickets, shown: root.adTicketsShown }
                    ]
                    delegate: Row {
                        required property var modelData
                        visible: modelData.shown
                        spacing: 1
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 13
                            height: 13
                            name: parent.modelData.icon
                            topColor: Theme.goldTop
                            bottomColor: Theme.goldBottom
                        }
                        Caption {
                            label: parent.modelData.label
                            quiet: true
                            font.pixelSize: Theme.textSmall
                        }
                    }
                }
            }
        }
    }

    Row {
        id: right
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.crowded ? 2 : 4

        CurrencyPill {
            id: goldPill
            anchors.verticalCenter: parent.verticalCenter
            currency: root.goldPicture
            icon: "two-coins"
            label: root.gold
            shortLabel: root.goldShort
            compact: root.crowded
            text: root.goldText
            noteIcon: root.goldNoteIcon
            note: root.goldNote
            onClicked: {
                if (root.goldButton)
                    root.goldButton.click()
                root.goldClicked()
            }
        }
        CurrencyPill {
            id: gemsPill
            anchors.verticalCenter: parent.verticalCenter
            currency: root.gemsPicture
            icon: "cut-diamond"
            topColor: Theme.gem
            bottomColor: Theme.progress
            label: root.gems
            shortLabel: root.gemsShort
            compact: root.crowded
            text: root.gemsText
            noteIcon: root.gemsNoteIcon
            note: root.gemsNote
            onClicked: {
                if (root.gemsButton)
                    root.gemsButton.click()
                root.gemsClicked()
            }
        }
        IconButton {
            width: root.buttonWidth
            iconSize: Theme.touch * 0.62
            name: "help"
            onClicked: root.helpClicked()
        }
        IconButton {
            width: root.buttonWidth
            iconSize: Theme.touch * 0.62
            objectName: "optionsCog"
            visible: root.showOptions
            name: "cog"
            onClicked: root.optionsClicked()
        }
    }
}
