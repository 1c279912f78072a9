pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell

// The error report and feedback form: what it is for, the error as it was logged (scrollable, in plain
// text), a field for the player's words, the version, and the button that opens the mail.
Item {
    id: root

    property ErrorPanelState panel: null
    readonly property bool hasError: !!panel && panel.conditionText.text !== ""

    objectName: "errorPanel"
    anchors.fill: parent
    visible: !!panel && panel.activeInHierarchy
    opacity: panel ? panel.screen.group.alpha : 0

    Dialog {
        title: root.panel ? root.panel.title.text : ""
        cardHeight: Math.min(root.height - 2 * Theme.pad, column.implicitHeight + 84)
        closeButton: root.panel ? root.panel.closeButton : null

        Column {
            id: column
            width: parent.width
            spacing: Theme.gap

            Caption {
                width: parent.width
                quiet: true
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                text: root.panel ? root.panel.prompt.text : ""
            }

            // The error: its message, then where it came from.
            Rectangle {
                objectName: "errorDetails"
                visible: root.hasError
                width: parent.width
                height: visible ? 150 : 0
                radius: Theme.tileRadius
                color: Theme.well
                border.color: Theme.cardEdge
                border.width: 1
                Flickable {
                    id: details
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    clip: true
                    contentWidth: width
                    contentHeight: detailText.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: detailText
                        width: details.width
                        spacing: 4
                        Text {
                            objectName: "errorCondition"
                            width: parent.width
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.loss
                            font.family: Theme.textFont
                            font.pixelSize: Theme.textNormal
                            font.weight: Font.DemiBold
                            text: root.panel ? root.panel.conditionText.text : ""
                        }
                        Text {
                            objectName: "errorTrace"
                            width: parent.width
                            textFormat: Text.PlainText
                            wrapMode: Text.WrapAnywhere
                            color: Theme.quietText
                            font.family: Theme.textFont
                            font.pixelSize: Theme.textSmall
                            text: root.panel ? root.panel.errorText.text : ""
                        }
                    }
                }
            }

            TextField {
                objectName: "errorInput"
                width: parent.width
                multiline: true
                input: root.panel ? root.panel.inputText : null
            }

            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                quiet: true
                font.pixelSize: Theme.textSmall
                text: root.panel ? root.panel.versionText.text : ""
            }

            MainButton {
                objectName: "errorSend"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !!root.panel && root.panel.sendButton.shown
                text: "Send by mail"
                button: root.panel ? root.panel.sendButton : null
            }
        }
    }
}
