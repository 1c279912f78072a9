pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit

// A drop-down bound to a screen's DropDownState: shows the chosen option, and opens a list of the
// options over the screen on a press. `overlay` is the item the list opens over (the screen's root).
Item {
    id: root

    property DropDownState choice: null
    property string text: ""
    property Item overlay: parent

    implicitWidth: 300
    implicitHeight: Theme.touch
    visible: !choice || choice.shown
    opacity: !choice || choice.interactable ? 1 : 0.45

    Caption {
        anchors.left: parent.left
        anchors.right: box.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
    }
    Rectangle {
        id: box
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(180, root.width * 0.55)
        height: Theme.touch - 6
        radius: Theme.tileRadius
        color: Theme.well
        border.color: boxArea.pressed ? Theme.goldTop : Theme.cardEdge
        Caption {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: 26
            text: root.choice ? root.choice.currentText : ""
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            text: "▾"
            textFormat: Text.PlainText
            color: Theme.quietText
            font.family: Theme.textFont
            font.pixelSize: Theme.textNormal
        }
        MouseArea {
            id: boxArea
            anchors.fill: parent
            enabled: !!root.choice && root.choice.interactable
            onClicked: list.open = true
        }
    }

    Item {
        id: list
        property bool open: false
        parent: root.overlay
        anchors.fill: parent
        visible: open
        z: 1000
        // A screen that hides takes its open list with it: it is shut when the screen shows again.
        onVisibleChanged: if (!visible) open = false

        Rectangle {
            anchors.fill: parent
            color: Theme.shade
        }
        Blocker {
            onClicked: list.open = false
        }
        Card {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.pad, 320)
            height: Math.min(parent.height - 4 * Theme.pad, options.count * Theme.touch + 2 * padding)
            padding: Theme.gap
            Flickable {
                anchors.fill: parent
                contentHeight: options.count * Theme.touch
                clip: true
                Column {
                    id: optionColumn
                    width: parent.width
                    Repeater {
                        id: options
                        model: root.choice ? root.choice.options : []
                        delegate: Rectangle {
                            id: option
                            required property string modelData
                            required property int index
                            // By the column's id: a view made in the background makes its rows before
                            // it gives them their parent.
                            width: optionColumn.width
                            height: Theme.touch
                            radius: Theme.tileRadius
                            color: optionArea.pressed || (root.choice && root.choice.value === index) ? Theme.selectedTab : "transparent"
                            border.color: optionArea.pressed ? Theme.goldTop : "transparent"
                            Caption {
                                anchors.fill: parent
                                anchors.leftMargin: Theme.pad
                                text: option.modelData
                            }
                            MouseArea {
                                id: optionArea
                                anchors.fill: parent
                                onClicked: {
                                    root.choice.value = option.index
                                    list.open = false
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
