pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Meta

// The achievement list: how many are unlocked, then one row per achievement with its picture, name,
// text and progress. An unlocked one wears a gold frame; one still locked is greyed; a secret one
// shows a padlock until it is revealed.
Dialog {
    id: root

    property AchievementsState panel: null

    visible: !!panel && panel.active
    opacity: panel ? panel.screen.group.alpha : 0
    title: "Achievements"
    cardHeight: height - 2 * Theme.pad
    closeButton: root.panel ? root.panel.closeButton : null

    Caption {
        id: summary
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 20
        horizontalAlignment: Text.AlignHCenter
        quiet: true
        label: root.panel ? root.panel.summary : null
    }

    ScrollArea {
        id: scroller
        objectName: "achievementList"
        anchors.top: summary.bottom
        anchors.topMargin: Theme.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        scroll: root.panel ? root.panel.scroll : null
        contentWidth: width
        contentHeight: rows.implicitHeight

        Column {
            id: rows
            width: scroller.width
            spacing: Theme.gap

            Repeater {
                // The rows are made the first time the list shows, not while the game starts, and only
                // those in sight or half a screen from it: the others as the list scrolls to them.
                model: root.panel && root.panel.shownOnce ? root.panel.rows : []
                delegate: Item {
                    id: place
                    required property AchievementRowState modelData
                    required property int index
                    // Its place in the column, known before the column has laid it out.
                    readonly property real placeY: index * (height + rows.spacing)
                    readonly property bool near: placeY + height > scroller.contentY - scroller.height / 2
                                                 && placeY < scroller.contentY + 1.5 * scroller.height
                    // Once made, a row stays.
                    property bool made: false

                    objectName: "achievement" + index
                    width: rows.width
                    height: 74
                    onNearChanged: if (near) made = true
                    Component.onCompleted: if (near) made = true

                    Repeater {
                        model: place.made ? 1 : 0
                        delegate: Card {
                            width: place.width
                            height: place.height
                            padding: 6
                            edgeColor: place.modelData.unlocked ? Theme.goldTop : Theme.cardEdge

                            Tile {
                                id: picture
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                width: 56
                                height: 56
                                picture: place.modelData.icon
                                rarity: place.modelData.unlocked ? 4 : 0
                            }
                            Column {
                                anchors.left: picture.right
                                anchors.leftMargin: Theme.gap
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 3
                                Item {
                                    width: parent.width
                                    height: 20
                                    Caption {
                                        anchors.left: parent.left
                                        anchors.right: progressText.left
                                        anchors.rightMargin: Theme.gap
                                        anchors.verticalCenter: parent.verticalCenter
                                        label: place.modelData.name
                                        color: place.modelData.unlocked ? Theme.title
                                             : place.modelData.secret ? Theme.quietText : Theme.text
                                        font.pixelSize: Theme.textNormal + 1
                                        font.weight: Font.DemiBold
                                    }
                                    Caption {
                                        id: progressText
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        label: place.modelData.progress
                                        color: place.modelData.unlocked ? Theme.gain : Theme.quietText
                                        font.pixelSize: Theme.textSmall + 1
                                        font.weight: place.modelData.unlocked ? Font.Bold : Font.Normal
                                    }
                                }
                                Caption {
                                    width: parent.width
                                    height: 30
                                    quiet: true
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 2
                                    verticalAlignment: Text.AlignTop
                                    font.pixelSize: Theme.textSmall + 1
                                    label: place.modelData.description
                                }
                                Bar {
                                    width: parent.width
                                    height: 5
                                    visible: place.modelData.fraction >= 0 && !place.modelData.unlocked
                                    value: Math.max(0, place.modelData.fraction)
                                    fill: Theme.progress
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
