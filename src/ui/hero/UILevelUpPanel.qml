pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Roster
import Zv.Hero

// The path screen over the hero page: the hero's name and the points left, its three paths side by
// side (name, reward with its progress, four nodes, guide), and the reset or cancel and confirm
// buttons. The description of a node or a reward, the guide and the reset confirmation are popups. The
// description leaves the paths live, so the described node takes its points with the next taps: it sits
// in the half of the screen away from that node.
Panel {
    id: root

    property PathScreenState panel: null
    // Down to the bottom edge where the screen under the hero page hides the tab bar.
    property Node tabBar: null
    readonly property real column: (width - 2 * Theme.pad - 2 * Theme.gap) / 3
    // Where the described node's middle is, from the top of the screen.
    property real describedY: 0

    node: panel
    group: panel ? panel.screen.group : null
    visible: !!panel && panel.activeInHierarchy
    anchors.fill: parent
    anchors.topMargin: Theme.topBarHeight
    anchors.bottomMargin: !tabBar || tabBar.activeInHierarchy ? Theme.tabBarHeight : 0

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        MouseArea { anchors.fill: parent }
    }

    ScrollArea {
        id: swipe
        anchors.fill: parent
        scroll: root.panel ? root.panel.scroll : null
        contentWidth: width
        contentHeight: height

        Item {
            width: swipe.width
            height: swipe.height

            Item {
                id: header
                width: parent.width
                height: Theme.touch + 20
                IconButton {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    name: "return-arrow"
                    button: root.panel ? root.panel.backButton : null
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * (Theme.touch + Theme.gap)
                    Caption {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        heading: true
                        label: root.panel ? root.panel.nameText : null
                    }
                    Caption {
                        objectName: "pointsRemaining"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        quiet: true
                        label: root.panel ? root.panel.pointsRemainingText : null
                    }
                }
            }

            Row {
                id: paths
                anchors.top: header.bottom
                anchors.bottom: buttons.top
                anchors.bottomMargin: Theme.pad
                x: Theme.pad
                spacing: Theme.gap
                Repeater {
                    model: root.panel ? root.panel.paths : []
                    delegate: Card {
                        id: path
                        required property PathState modelData
                        width: root.column
                        height: paths.height
                        padding: Theme.gap
                        edgeColor: path.modelData.highlightFrame.shown ? Theme.goldEdge : Theme.cardEdge
                        Column {
                            width: parent.width
                            spacing: 6
                            Caption {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                font.family: Theme.titleFont
                                font.pixelSize: Theme.textLarge
                                color: Theme.title
                                label: path.modelData.name
                            }
                            Caption {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                visible: path.modelData.recommendedText.shown
                                font.pixelSize: Theme.textSmall
                                color: Theme.gain
                                text: "Recommended"
                            }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 6
                                UIItemIcon {
                                    width: 44
                                    height: 44
                                    icon: path.modelData.reward
                                }
                                Caption {
                                    anchors.verticalCenter: parent.verticalCenter
                                    font.pixelSize: Theme.textSmall + 1
                                    label: path.modelData.bonusValue
                                }
                            }
                            Repeater {
                                model: path.modelData.nodes
                                delegate: PathNode {
                                    required property PathNodeState modelData
                                    required property int index
                                    objectName: index === 0 && path.modelData === root.panel.paths[0] ? "pathNode" : ""
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: Math.min(58, path.width - 2 * Theme.gap)
                                    height: width + 18
                                    node: modelData
                                    onSelectedChanged: if (selected) root.describedY = mapToItem(root, 0, height / 2).y
                                }
                            }
                        }
                        QuietButton {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            implicitWidth: parent.width
                            text: "Guide"
                            button: path.modelData.guideButton
                        }
                    }
                }
            }

            Row {
                id: buttons
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.pad
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                QuietButton {
                    objectName: "reset"
                    implicitWidth: 170
                    // One of the two labels shows: "Reset" while points are spent, "Cancel" otherwise.
                    readonly property bool resetShown: !!root.panel && root.panel.resetButtonTextReset.shown
                    readonly property bool cancelShown: !!root.panel && root.panel.resetButtonTextCancel.shown
                    text: resetShown ? "Reset" : cancelShown ? "Cancel" : ""
                    button: root.panel ? root.panel.resetButton : null
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3
                        visible: !!root.panel && root.panel.resetButtonGoldIcon.shown
                        Icon {
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            name: "two-coins"
                            topColor: Theme.gold
                            bottomColor: Theme.goldBottom
                        }
                        Caption {
                            font.pixelSize: Theme.textSmall + 1
                            label: root.panel ? root.panel.resetGoldCost : null
                        }
                    }
                }
                MainButton {
                    objectName: "confirm"
                    implicitWidth: 170
                    text: "Confirm"
                    button: root.panel ? root.panel.confirmButton : null
                }
            }
        }
    }

    HeroPagePopup {
        id: description
        popup: root.panel ? root.panel.descriptionPanel : null
        modal: false
        cardY: root.describedY > root.height / 2 ? header.height
                                                 : root.height - buttons.height - 2 * Theme.pad - description.cardHeight
        Column {
            width: parent.width
            spacing: 6
            Repeater {
                model: root.panel ? root.panel.descriptionPanel.fields : []
                delegate: UIStatField {
                    required property StatFieldState modelData
                    visible: modelData.active
                    width: parent.width
                    field: modelData
                }
            }
        }
    }
    HeroPagePopup {
        popup: root.panel ? root.panel.guidePanel : null
    }
    HeroPagePopup {
        popup: root.panel ? root.panel.resetPanel : null
        confirmText: "Reset"
    }
}
