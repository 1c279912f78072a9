pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Roster

// The roster tab's page: the tickets and the three removals on top, the heroes' rows, then resting
// everyone and recruiting. The instant rest of one hero and the removal confirmation are popups over
// the page.
Item {
    id: root

    property RosterPageState page: null

    visible: !!page && page.activeInHierarchy
    opacity: page ? page.screen.group.alpha : 0

    Row {
        id: tools
        x: Theme.pad
        y: Theme.gap
        width: parent.width - 2 * Theme.pad
        height: Theme.touch
        spacing: Theme.gap

        Card {
            objectName: "tickets"
            visible: !!root.page && root.page.ticketObject.shown
            width: 78
            height: 36
            padding: 6
            anchors.verticalCenter: parent.verticalCenter
            // The rest tickets held against the one a hero's instant rest takes, under the top
            // bar's picture of them.
            Icon {
                id: ticketIcon
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                name: "night-sleep"
                topColor: Theme.gold
                bottomColor: Theme.goldBottom
            }
            Column {
                anchors.left: ticketIcon.right
                anchors.leftMargin: 4
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Caption {
                    width: parent.width
                    text: "Tickets"
                    quiet: true
                    font.pixelSize: Theme.textSmall - 1
                }
                Caption {
                    width: parent.width
                    label: root.page ? root.page.ticketText : null
                    font.pixelSize: Theme.textSmall + 1
                    font.weight: Font.Bold
                }
            }
        }
        Item { width: 1; height: 1 }
        // Each takes something off every hero at once (after a confirmation): a verb over the kind, so
        // they read as actions and not as filters of the list.
        Repeater {
            model: root.page ? [
                { text: "Unequip all\nrunes", width: 88, button: root.page.removeRunesButton },
                { text: "Unequip all\ngear", width: 82, button: root.page.removeGearButton },
                { text: "Unequip all\ninfusions", width: 100, button: root.page.removeInfusionsButton }
            ] : []
            QuietButton {
                required property var modelData
                implicitWidth: modelData.width
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.text
                textSize: Theme.textSmall + 1
                button: modelData.button
            }
        }
    }

    Flickable {
        id: list
        anchors.top: tools.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: footer.top
        anchors.bottomMargin: Theme.gap
        x: Theme.gap
        width: parent.width - 2 * Theme.gap
        clip: true
        contentHeight: rows.height
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: rows
            width: list.width
            spacing: Theme.gap
            Repeater {
                model: root.page ? root.page.tiles : []
                UIAdventurerRosterIcon {
                    required property RosterTileState modelData
                    width: rows.width
                    tile: modelData
                }
            }
        }
    }

    Caption {
        objectName: "tutorialArrow"
        visible: !!root.page && root.page.tutorialArrow.shown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: footer.top
        anchors.bottomMargin: 2 * Theme.gap
        width: parent.width - 4 * Theme.pad
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        quiet: true
        text: "Your guild has no heroes yet. Recruit your first one below."
    }

    Column {
        id: footer
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        x: Theme.pad
        width: parent.width - 2 * Theme.pad
        spacing: Theme.gap

        Row {
            objectName: "restGroup"
            visible: !!root.page && root.page.restPanel.shown
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            QuietButton {
                implicitWidth: 150
                text: "Rest all"
                button: root.page ? root.page.startRestAllButton : null
            }
            MainButton {
                implicitWidth: 170
                text: "Heal all"
                button: root.page ? root.page.instantRestAllButton : null
                price: root.page ? root.page.instantRestCost : null
            }
        }
        MainButton {
            objectName: "recruitButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 240
            text: root.page ? root.page.recruitText.text : ""
            button: root.page ? root.page.recruitButton : null
        }
    }

    InstantRestHeroPopup {
        popup: root.page ? root.page.instantRestPanel : null
    }
    RemoveAllPopup {
        popup: root.page ? root.page.removeAllPanel : null
    }
}
