import QtQuick
import Zv.Kit
import Zv.Shell
import Zv.Meta

// The codex over the guild hall: four tabs (heroes, arenas, tips, glossary), the tab's entries on a
// list and, beside it, the selected entry's title and text.
Item {
    id: root

    property CodexPageState page: null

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
        Icon {
            id: book
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            name: "spell-book"
            topColor: Theme.title
            bottomColor: Theme.goldBottom
        }
        Caption {
            anchors.left: book.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            heading: true
            text: "Codex"
        }
        IconButton {
            objectName: "close"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "cancel"
            button: root.page ? root.page.closeButton : null
        }
    }

    Row {
        id: tabs
        anchors.top: header.bottom
        anchors.topMargin: 4
        x: Theme.pad
        width: parent.width - 2 * Theme.pad
        spacing: 4
        Repeater {
            model: root.page ? root.page.tabs : []
            Rectangle {
                id: tab
                required property CodexTabState modelData
                required property int index
                readonly property bool current: modelData.current
                objectName: "codexTab" + tab.index
                // A view made in the background makes its tabs before it gives them their parent.
                width: tab.parent ? (tab.parent.width - 3 * 4) / 4 : 0
                height: Theme.touch
                radius: Theme.radius
                color: modelData.picture.top
                border.width: current ? 2 : Theme.edge
                border.color: modelData.picture.bottom
                scale: press.pressed ? 0.96 : 1
                Behavior on scale { NumberAnimation { duration: Theme.quick } }
                Caption {
                    anchors.centerIn: parent
                    font.weight: tab.current ? Font.Bold : Font.Normal
                    color: tab.current ? Theme.title : Theme.quietText
                    text: tab.modelData.name
                }
                MouseArea {
                    id: press
                    anchors.fill: parent
                    onClicked: tab.modelData.button.click()
                }
            }
        }
    }

    Item {
        id: body
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.tabBarHeight + Theme.gap
        x: Theme.pad
        width: parent.width - 2 * Theme.pad

        InfiniteScroll {
            id: entries
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 160
            list: root.page ? root.page.list : null
            row: Component {
                CodexRow {}
            }
        }

        Card {
            id: detail
            visible: !!root.page && !root.page.emptyText.shown
            anchors.left: entries.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            Caption {
                id: title
                width: parent.width
                heading: true
                font.pixelSize: Theme.textLarge + 1
                wrapMode: Text.WordWrap
                label: root.page ? root.page.selectedTitle : null
            }
            Flickable {
                anchors.top: title.bottom
                anchors.topMargin: Theme.gap
                anchors.bottom: parent.bottom
                width: parent.width
                contentHeight: text.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Caption {
                    id: text
                    width: parent.width
                    wrapMode: Text.WordWrap
                    label: root.page ? root.page.selectedText : null
                }
            }
        }

        // An empty tab says why, across the list and the pane.
        Caption {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.pad
            visible: !!root.page && root.page.emptyText.shown
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            quiet: true
            label: root.page ? root.page.emptyText : null
        }
    }
}
