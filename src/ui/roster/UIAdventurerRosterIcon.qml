import QtQuick
import Zv.Kit
import Zv.Roster

// One hero's row on the roster: the portrait (a tap opens the hero page) with what the hero is doing
// over it, name, health and stamina, and on the right the rest button or the timer (rest or fight),
// with the move buttons when the roster can be reordered.
Card {
    id: root

    property RosterTileState tile: null

    visible: !!tile && tile.active
    height: 84
    padding: Theme.gap

    Tile {
        id: portrait
        width: 64
        height: 64
        anchors.verticalCenter: parent.verticalCenter
        picture: root.tile ? root.tile.portrait : null
        button: root.tile ? root.tile.portraitButton : null
        rarity: 1

        // What the hero is doing (a fight, a rest): the portrait dims a little under a mark in its
        // corner, so that busy heroes still read apart by their faces.
        // Made only while shown: most of a long roster is idle, and each row holds these.
        Loader {
            id: busyMark
            active: !!root.tile && root.tile.overlay.shown
            anchors.fill: parent
            sourceComponent: Item {
                id: mark
                property PictureState picture: null
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.tileRadius
                    color: Qt.alpha(Theme.shade, 0.3)
                }
                Rectangle {
                    objectName: "statusMark"
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: -4
                    width: 30
                    height: 30
                    radius: width / 2
                    color: Theme.bar
                    border.color: Theme.cardEdge
                    border.width: 1
                    Icon {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        picture: mark.picture
                        shadow: true
                    }
                }
            }
        }
        Binding { target: busyMark.item; property: "picture"; value: root.tile ? root.tile.overlay : null }
        Loader {
            active: !!root.tile && root.tile.levelUpPlus.shown
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -4
            sourceComponent: Badge {
                count: 1
                text: "+"
            }
        }
    }

    Column {
        anchors.left: portrait.right
        anchors.leftMargin: Theme.gap
        anchors.right: actions.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5

        Caption {
            width: parent.width
            label: root.tile ? root.tile.nameText : null
            font.family: Theme.titleFont
            font.pixelSize: Theme.textLarge
            color: Theme.title
        }
        Bar {
            width: parent.width
            value: root.tile ? root.tile.healthBar.slider.value : 0
            trail: root.tile ? root.tile.healthBar.trailing : 0
            text: root.tile ? root.tile.healthBar.text.text : ""
            fill: Theme.health
        }
        Bar {
            width: parent.width
            value: root.tile ? root.tile.staminaBar.slider.value : 0
            trail: root.tile ? root.tile.staminaBar.trailing : 0
            text: root.tile ? root.tile.staminaBar.text.text : ""
            fill: Theme.stamina
        }
    }

    Item {
        id: actions
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // Room for the two arrows and the move button side by side while the roster is reordered.
        width: 130
        height: parent.height

        QuietButton {
            objectName: "restButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 76
            implicitWidth: 76
            height: 34
            text: "Rest"
            button: root.tile ? root.tile.restButton : null
        }
        MainButton {
            objectName: "timerButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 80
            implicitWidth: 80
            height: 34
            gold: false
            leadingRoom: 16
            text: root.tile ? root.tile.timerText.text : ""
            button: root.tile ? root.tile.timerButton : null
            Icon {
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                name: "hourglass"
                topColor: Theme.quietText
                bottomColor: Theme.quietText
            }
        }
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 2
            // The arrows are made only while this hero is being moved: most rows never show them.
            Loader {
                id: arrows
                active: !!root.tile && (root.tile.moveUpArrow.shown || root.tile.moveDownArrow.shown)
                visible: active
                sourceComponent: Row {
                    id: arrowRow
                    property ButtonState up: null
                    property ButtonState down: null
                    spacing: 2
                    IconButton {
                        objectName: "moveUp"
                        width: 34
                        height: 34
                        name: "plain-arrow"
                        rotation: 180
                        button: arrowRow.up
                    }
                    IconButton {
                        objectName: "moveDown"
                        width: 34
                        height: 34
                        name: "plain-arrow"
                        button: arrowRow.down
                    }
                }
            }
            Binding { target: arrows.item; property: "up"; value: root.tile ? root.tile.moveUpArrow : null }
            Binding { target: arrows.item; property: "down"; value: root.tile ? root.tile.moveDownArrow : null }
            QuietButton {
                objectName: "moveButton"
                width: 58
                implicitWidth: 58
                height: 34
                textSize: Theme.textNormal
                text: root.tile ? root.tile.moveText.text : ""
                button: root.tile ? root.tile.moveButton : null
            }
        }
    }
}
