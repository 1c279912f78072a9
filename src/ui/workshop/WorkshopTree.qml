pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Workshop

// The workshop upgrade tree: a column per category, its tiers from the top down with connectors
// between them, the points left, the selected node's text and the confirm and cancel buttons.
Panel {
    id: root

    property WorkshopTreeState tree: null

    node: tree
    group: tree ? tree.screen.group : null
    anchors.fill: parent
    visible: !!tree && tree.activeInHierarchy

    readonly property var columnNames: ["Weapons", "Armour", "Runes", "Infusions"]
    readonly property bool infusionsShown: !!tree && tree.infusions.shown
    readonly property int columns: infusionsShown ? 4 : 3
    readonly property real columnWidth: (width - 2 * Theme.pad) / columns
    readonly property real tierHeight: 74
    // Three nodes of a tier side by side fit their column.
    readonly property real nodeSize: Math.min(34, Math.floor((columnWidth - 8) / 3))

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }

    Caption {
        id: heading
        heading: true
        text: "Workshop Upgrades"
        anchors.top: parent.top
        anchors.topMargin: Theme.topBarHeight + Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
    }
    IconButton {
        objectName: "treeBack"
        anchors.left: parent.left
        anchors.leftMargin: Theme.pad
        anchors.verticalCenter: heading.verticalCenter
        name: "return-arrow"
        button: root.tree ? root.tree.backButton : null
    }
    Caption {
        id: remaining
        anchors.top: heading.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.title
        label: root.tree ? root.tree.pointsRemainingText : null
    }

    // The category columns. A column's connectors join each tier to the next; in Endless the last
    // link of the three columns with an upgrade limit is not drawn.
    Row {
        id: categories
        anchors.top: remaining.bottom
        anchors.topMargin: Theme.gap
        anchors.left: parent.left
        anchors.leftMargin: Theme.pad

        Repeater {
            model: root.columns
            delegate: Item {
                id: column
                required property int index
                readonly property int category: index + 1
                width: root.columnWidth
                height: 5 * root.tierHeight + 24

                Caption {
                    id: columnTitle
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.textSmall + 1
                    font.weight: Font.Bold
                    text: root.columnNames[column.index]
                }
                Connectors {
                    visible: !!root.tree && root.tree.normalLines.shown
                    links: 4
                    offset: columnTitle.height
                }
                Connectors {
                    visible: !!root.tree && root.tree.endlessLines.shown
                    links: column.category === 4 ? 4 : 3
                    offset: columnTitle.height
                }
                Repeater {
                    model: 5
                    delegate: Row {
                        id: tierRow
                        required property int index
                        // Placed by its column, which outlives it while the columns are rebuilt.
                        x: (column.width - width) / 2
                        y: columnTitle.height + index * root.tierHeight
                        spacing: 1
                        Repeater {
                            model: root.tree ? root.tree.nodesAt(column.category, tierRow.index) : []
                            delegate: NodeTile {}
                        }
                    }
                }
            }
        }
    }

    // The links of one column, from its first tier down.
    component Connectors: Item {
        id: connectors
        property int links: 4
        property real offset: 0
        anchors.fill: parent
        Repeater {
            model: connectors.links
            delegate: Rectangle {
                required property int index
                x: connectors.width / 2 - 1
                y: connectors.offset + index * root.tierHeight + root.nodeSize
                width: 2
                height: root.tierHeight - root.nodeSize
                color: Theme.cardEdge
            }
        }
    }

    component NodeTile: Column {
        id: tile
        required property WorkshopNodeState modelData
        visible: modelData.active
        width: root.nodeSize + 2
        spacing: 1
        Item {
            width: root.nodeSize
            height: root.nodeSize
            anchors.horizontalCenter: parent.horizontalCenter
            Rectangle {
                anchors.fill: parent
                anchors.margins: -3
                radius: Theme.tileRadius + 2
                color: "transparent"
                border.width: 2
                border.color: Theme.goldEdge
                visible: tile.modelData.selectedBackground.shown
            }
            Tile {
                anchors.fill: parent
                picture: tile.modelData.icon
                grey: !tile.modelData.availableBackground.shown
                rarity: tile.modelData.availableBackground.shown ? 2 : 1
                objectName: "node" + tile.modelData.upgrade
            }
            HoldArea {
                anchors.fill: parent
                pointer: tile.modelData.pointer
            }
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: Theme.textSmall
            label: tile.modelData.countText
        }
    }

    // The selected node's text.
    Card {
        id: description
        visible: !!root.tree && root.tree.descriptionPanel.activeInHierarchy
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.margins: Theme.pad
        height: descriptionText.implicitHeight + 2 * Theme.pad
        Caption {
            id: descriptionText
            width: parent.width
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            label: root.tree ? root.tree.descriptionText : null
        }
    }

    Row {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.tabBarHeight + Theme.pad
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.pad
        QuietButton {
            objectName: "treeCancel"
            width: 140
            text: "Cancel"
            button: root.tree ? root.tree.cancelButton : null
        }
        MainButton {
            objectName: "treeConfirm"
            width: 140
            text: "Confirm"
            button: root.tree ? root.tree.confirmButton : null
        }
    }
}
