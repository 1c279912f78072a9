pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Workshop

// A slot's running or queued job: its progress, the boosts for gems or an advert, what a queued job
// still needs, and the cancel button.
Item {
    id: root

    property BusySlotState popup: null

    anchors.fill: parent
    visible: !!popup && popup.activeInHierarchy
    opacity: popup ? popup.screen.group.alpha : 0

    Dialog {
        title: root.popup ? root.popup.title.text : ""
        cardHeight: column.implicitHeight + 84
        closeButton: root.popup ? root.popup.closeButton : null

        Column {
            id: column
            width: parent.width
            spacing: Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.pad
                Rectangle {
                    width: Theme.tile
                    height: Theme.tile
                    radius: Theme.tileRadius
                    color: Theme.well
                    border.width: Theme.edge
                    border.color: Theme.cardEdge
                    Icon {
                        anchors.fill: parent
                        anchors.margins: 10
                        picture: root.popup ? root.popup.itemIcon : null
                        shadow: true
                    }
                }
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.popup ? root.popup.progress : null
                }
            }
            // A job is measured in work, not in time: nothing moves it but won fights.
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                quiet: true
                text: "Each fight you win does part of the work; harder arenas do more."
            }

            // What a queued job still waits for, on the larger background of a queued job.
            Item {
                width: parent.width
                height: waiting.implicitHeight + (large.visible ? 2 * Theme.gap : 0)
                visible: !!root.popup && root.popup.ingredientsPanel.shown
                Rectangle {
                    id: large
                    anchors.fill: parent
                    visible: !!root.popup && root.popup.largeBackground.shown
                    radius: Theme.radius
                    color: Theme.well
                    border.width: Theme.edge
                    border.color: Theme.cardEdge
                }
                Column {
                    id: waiting
                    x: large.visible ? Theme.gap : 0
                    y: large.visible ? Theme.gap : 0
                    width: parent.width - 2 * x
                    spacing: Theme.gap
                    Caption {
                        quiet: true
                        text: "Waiting for:"
                    }
                    Row {
                        spacing: 6
                        Icon {
                            width: 18
                            height: 18
                            anchors.verticalCenter: parent.verticalCenter
                            name: "two-coins"
                            topColor: Theme.goldTop
                            bottomColor: Theme.goldBottom
                        }
                        Caption {
                            anchors.verticalCenter: parent.verticalCenter
                            label: root.popup ? root.popup.goldCost : null
                        }
                    }
                    Flow {
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: root.popup ? root.popup.ingredients : []
                            IngredientLine {
                                required property IngredientLineState modelData
                                line: modelData
                            }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: Theme.gap
                visible: !!root.popup && root.popup.boostObject.shown
                Caption {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    label: root.popup ? root.popup.boostText : null
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    MainButton {
                        objectName: "boostSlotButton"
                        implicitWidth: 120
                        text: root.popup ? "Boost  " + root.popup.boostedGemCost.text : "Boost"
                        button: root.popup ? root.popup.boostSlotButton : null
                    }
                    QuietButton {
                        objectName: "boostAdButton"
                        implicitWidth: 120
                        text: "Watch advert"
                        button: root.popup ? root.popup.boostAdButton : null
                    }
                }
            }

            QuietButton {
                objectName: "cancelButton"
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: 200
                height: 48
                text: root.popup ? root.popup.cancelText.text : ""
                button: root.popup ? root.popup.cancelButton : null
            }
        }
    }
}
