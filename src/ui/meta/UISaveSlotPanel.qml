pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Meta

// The save slots: a heading with the way back, the page of eight slot buttons that shows, and the
// button to the other page (or to buy it).
Item {
    id: root

    property SaveSlotPanelState panel: null
    readonly property bool secondPage: !!panel && panel.page2.shown

    anchors.fill: parent
    visible: !!panel && panel.activeInHierarchy
    opacity: panel ? panel.screen.group.alpha : 0

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        MouseArea { anchors.fill: parent }
    }

    Item {
        id: room
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        anchors.bottomMargin: Theme.tabBarHeight

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(Theme.gap, (parent.height - height) / 2)
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap

            Item {
                width: parent.width
                height: Theme.touch
                IconButton {
                    objectName: "saveSlotsClose"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    name: "return-arrow"
                    button: root.panel ? root.panel.closeButton : null
                }
                Caption {
                    anchors.centerIn: parent
                    heading: true
                    text: "Save Slots"
                }
                Caption {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    quiet: true
                    font.pixelSize: Theme.textSmall + 1
                    label: root.panel ? root.panel.pageText : null
                }
            }
            Caption {
                width: parent.width
                quiet: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.textSmall + 1
                text: "Each slot keeps one guild in one game mode. Gems, upgrades and options are shared by all."
            }

            Grid {
                id: grid
                columns: 2
                spacing: Theme.gap
                readonly property real cell: (column.width - spacing) / 2
                Repeater {
                    model: root.panel ? root.panel.buttons : []
                    UISaveSlotButton {
                        required property SaveSlotButtonState modelData
                        slot: modelData
                        width: grid.cell
                        // The buttons of the page that shows; the other page's stay hidden.
                        visible: !!root.panel && (modelData.index < 8 ? root.panel.page1.shown : root.panel.page2.shown)
                    }
                }
            }

            MainButton {
                objectName: "nextPageButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                gold: false
                text: root.panel ? root.panel.nextPageText.text : ""
                button: root.panel ? root.panel.nextPageButton : null
            }
        }
    }
}
