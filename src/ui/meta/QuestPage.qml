pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Meta

// The daily-quest page over the guild hall: the count of active quests against the cap, when the next
// ones come, and one card per active quest on a list that scrolls.
Item {
    id: root

    property QuestPageState page: null
    readonly property bool empty: !!page && page.emptyText.shown

    anchors.fill: parent
    visible: !!page && page.activeInHierarchy
    opacity: page ? page.screen.group.alpha : 0

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        MouseArea { anchors.fill: parent }
    }

    Item {
        id: header
        x: Theme.pad
        y: Theme.topBarHeight + Theme.gap
        width: parent.width - 2 * Theme.pad
        height: Theme.touch
        Caption {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            heading: true
            text: "Daily Quests"
        }
        Row {
            anchors.right: close.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            visible: !root.empty
            Icon { width: 18; height: 18; anchors.verticalCenter: parent.verticalCenter; name: "scroll-unfurled"; topColor: Theme.title; bottomColor: Theme.gold }
            Caption { anchors.verticalCenter: parent.verticalCenter; font.weight: Font.Bold; label: root.page ? root.page.countText : null }
        }
        IconButton {
            id: close
            objectName: "close"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "cancel"
            button: root.page ? root.page.closeButton : null
        }
    }

    Caption {
        id: timer
        anchors.top: header.bottom
        x: Theme.pad
        width: parent.width - 2 * Theme.pad
        height: visible ? 22 : 0
        visible: !!root.page && root.page.timerText.text !== ""
        quiet: true
        font.pixelSize: Theme.textSmall + 1
        label: root.page ? root.page.timerText : null
    }

    Flickable {
        id: list
        anchors.top: timer.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.tabBarHeight + 4
        x: Theme.pad
        width: parent.width - 2 * Theme.pad
        contentHeight: cards.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: cards
            width: parent.width
            spacing: Theme.gap
            Repeater {
                model: root.page ? root.page.cards : []
                QuestCard {
                    required property QuestCardState modelData
                    width: cards.width
                    card: modelData
                    canvas: root
                    visible: modelData.active
                }
            }
        }
    }

    Caption {
        anchors.centerIn: list
        width: list.width - 2 * Theme.pad
        visible: root.empty
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        quiet: true
        label: root.page ? root.page.emptyText : null
    }
}
