pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map

// The recent fights: a round opener in the map's lower corner once a fight is kept, and the list it
// opens, newest first, a row per fight with the arena's main enemy, its name and how it ended. A tap
// on a row shows that fight again on the post-fight panel.
Item {
    id: root

    property RecentFightsState panel: null
    property MapScreensState map: null
    // Between the game's bars; a test may show the panel alone.
    property bool betweenBars: true

    anchors.fill: parent
    anchors.topMargin: betweenBars ? Theme.topBarHeight : 0
    anchors.bottomMargin: betweenBars ? Theme.tabBarHeight : 0

    // ---- The opener ------------------------------------------------------------------------------
    Rectangle {
        id: opener
        objectName: "recentFights"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        width: Theme.touch + 4
        height: width
        radius: width / 2
        visible: !!root.panel && root.panel.opener.shown && !!root.map && root.map.activeInHierarchy
                 && !root.panel.activeInHierarchy
        color: Theme.cardBottom
        border.color: openerArea.pressed ? Theme.goldTop : Theme.cardEdge
        border.width: 2
        scale: openerArea.pressed ? 0.9 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        Icon {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            name: "backward-time"
            topColor: Theme.goldTop
            bottomColor: Theme.goldBottom
        }
        PressArea {
            id: openerArea
            anchors.fill: parent
            button: root.panel ? root.panel.opener : null
        }
    }

    // ---- The list --------------------------------------------------------------------------------
    Item {
        anchors.fill: parent
        visible: !!root.panel && root.panel.activeInHierarchy
        opacity: root.panel ? root.panel.screen.group.alpha : 0

        Rectangle {
            anchors.fill: parent
            color: Theme.ground
            MouseArea { anchors.fill: parent }
        }

        Item {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap
            height: Theme.touch
            Caption {
                anchors.left: parent.left
                anchors.right: close.left
                anchors.verticalCenter: parent.verticalCenter
                heading: true
                text: "Recent Fights"
            }
            IconButton {
                id: close
                objectName: "close"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "return-arrow"
                button: root.panel ? root.panel.closeButton : null
            }
        }

        Flickable {
            id: scroller
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.gap
            contentHeight: rows.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: rows
                width: scroller.width
                spacing: Theme.gap
                Repeater {
                    model: root.panel ? root.panel.fightButtons : []
                    delegate: Card {
                        id: row
                        required property RecentFightButtonState modelData
                        required property int index
                        objectName: "recentFight" + index
                        width: rows.width
                        height: 68
                        padding: 6
                        visible: modelData.shown
                        edgeColor: area.pressed ? Theme.goldTop : Theme.cardEdge
                        scale: area.pressed ? 0.98 : 1
                        Behavior on scale { NumberAnimation { duration: Theme.quick } }

                        Tile {
                            id: portrait
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.height
                            height: parent.height
                            rarity: 0
                            picture: row.modelData.enemyIcon
                        }
                        Column {
                            anchors.left: portrait.right
                            anchors.leftMargin: Theme.pad
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            Caption {
                                width: parent.width
                                label: row.modelData.arenaName
                                font.pixelSize: Theme.textLarge - 1
                                font.weight: Font.DemiBold
                            }
                            Caption {
                                width: parent.width
                                label: row.modelData.result
                                quiet: true
                                font.pixelSize: Theme.textSmall + 1
                            }
                        }
                        PressArea {
                            id: area
                            anchors.fill: parent
                            button: row.modelData.button
                        }
                    }
                }
            }
        }
    }
}
