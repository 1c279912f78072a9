import QtQuick
import Zv.Kit
import Zv.Shell

// A popup without a class of its own: title, its picture, texts, a confirming button and a close control.
Item {
    id: root

    property SimplePanelState panel: null

    anchors.fill: parent
    visible: !!panel && panel.activeInHierarchy
    opacity: panel ? panel.screen.group.alpha : 0

    Dialog {
        title: root.panel ? root.panel.title.text : ""
        closable: !!root.panel && root.panel.close.shown
        cardHeight: column.implicitHeight + 84
        closeButton: root.panel ? root.panel.close : null

        Column {
            id: column
            width: parent.width
            spacing: Theme.gap

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 72
                picture: root.panel ? root.panel.picture : null
                shadow: true
            }
            Caption {
                width: parent.width
                label: root.panel ? root.panel.text : null
                // A single line sits centred under the centred title; a paragraph reads from the left.
                horizontalAlignment: lineCount > 1 ? Text.AlignLeft : Text.AlignHCenter
                visible: text !== ""
                wrapMode: Text.WordWrap
            }
            Caption {
                width: parent.width
                label: root.panel ? root.panel.text2 : null
                horizontalAlignment: lineCount > 1 ? Text.AlignLeft : Text.AlignHCenter
                visible: !!root.panel && root.panel.text2.shown && text !== ""
                wrapMode: Text.WordWrap
            }
            Switch {
                visible: !!root.panel && root.panel.doNotShowAgain.shown
                toggle: root.panel ? root.panel.doNotShowAgain : null
                text: "Do not show again"
            }
            MainButton {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !!root.panel && root.panel.confirm.shown
                button: root.panel ? root.panel.confirm : null
                text: root.panel ? root.panel.confirmText.text : ""
            }
        }
    }
}
