pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell
import Zv.Roster
import Zv.Items
import Zv.Workshop

// What the workshop produced: the piece with the preview of its next upgrade, the upgrade's price and
// the button that starts it, or the gold and materials a dismantling or a cancellation gave back. The
// same view draws the upgrade offer for a piece from the equipment screens.
Item {
    id: root

    property PostCraftingState popup: null

    anchors.fill: parent
    visible: !!popup && popup.activeInHierarchy
    opacity: popup ? popup.screen.group.alpha : 0

    readonly property bool dismantling: !!popup && popup.dismantlingObject.shown

    Dialog {
        title: root.popup ? (root.dismantling ? root.popup.dismantleTitle.text : root.popup.title.text) : ""
        cardHeight: Math.min(root.height - 2 * Theme.touch, content.implicitHeight + Theme.touch + 2 * Theme.pad)
        closeButton: root.popup ? root.popup.closeButton : null

        Column {
            id: content
            width: parent.width
            spacing: Theme.gap

            // A dismantling or a refund: the gold and the materials.
            Column {
                visible: root.dismantling
                width: parent.width
                spacing: Theme.gap
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    Icon {
                        width: 24
                        height: 24
                        name: "two-coins"
                        topColor: Theme.gold
                        bottomColor: Theme.goldBottom
                    }
                    Caption {
                        height: 24
                        color: Theme.gold
                        font.weight: Font.Bold
                        label: root.popup ? root.popup.goldGained : null
                    }
                }
                Flow {
                    width: parent.width
                    spacing: Theme.gap
                    Repeater {
                        model: root.popup ? root.popup.dismantlingItems : []
                        delegate: UIItemIcon {
                            required property ItemIconState modelData
                            icon: modelData
                            visible: modelData.active
                        }
                    }
                }
            }

            // A crafted or upgraded piece and its next step.
            Column {
                visible: !!root.popup && root.popup.nonDismantlingObject.shown
                width: parent.width
                spacing: Theme.gap
                EquipmentCardBody {
                    width: parent.width
                    named: true
                    card: root.popup ? root.popup.itemDescription : null
                }
                Column {
                    visible: !!root.popup && root.popup.notMaxedItemObject.shown
                    width: parent.width
                    spacing: Theme.gap
                    Caption {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        quiet: true
                        text: "Next upgrade"
                    }
                    EquipmentCardBody {
                        width: parent.width
                        card: root.popup ? root.popup.itemPlusDescription : null
                    }
                    Flow {
                        width: parent.width
                        spacing: 2
                        Repeater {
                            model: root.popup ? root.popup.ingredients : []
                            delegate: IngredientLine {
                                required property IngredientLineState modelData
                                line: modelData
                            }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gap
                        Icon {
                            width: 22
                            height: 22
                            name: "two-coins"
                            topColor: Theme.gold
                            bottomColor: Theme.goldBottom
                        }
                        Caption {
                            height: 22
                            label: root.popup ? root.popup.goldCost : null
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    MainButton {
                        objectName: "upgradeAgain"
                        visible: !!root.popup && root.popup.upgradeAgainButton.shown
                                 && root.popup.notMaxedItemObject.shown
                        width: 150
                        text: root.popup ? root.popup.upgradeAgainText.text : ""
                        button: root.popup ? root.popup.upgradeAgainButton : null
                    }
                    QuietButton {
                        visible: !!root.popup && root.popup.equipToButton.shown
                        width: 110
                        text: "Equip"
                        button: root.popup ? root.popup.equipToButton : null
                    }
                }
            }
        }
    }

    // The banner of an upgrade that went up two steps.
    Rectangle {
        visible: !!root.popup && root.popup.autoFade.screen.activeInHierarchy
        opacity: root.popup ? root.popup.autoFade.screen.group.alpha : 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.topBarHeight + Theme.touch
        width: banner.implicitWidth + 4 * Theme.pad
        height: Theme.touch
        radius: height / 2
        color: Theme.bar
        border.color: Theme.goldEdge
        Caption {
            id: banner
            anchors.centerIn: parent
            color: Theme.title
            font.weight: Font.Bold
            label: root.popup ? root.popup.autoFade.message : null
        }
    }
}
