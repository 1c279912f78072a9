import QtQuick
import Zv.Kit

// A line of text to type, bound to a screen's TextInputState; Enter or leaving the field ends the edit.
Rectangle {
    id: root

    property TextInputState input: null
    property bool multiline: false

    implicitWidth: 300
    implicitHeight: multiline ? 120 : Theme.touch
    radius: Theme.tileRadius
    color: Theme.well
    border.color: field.activeFocus ? Theme.goldTop : Theme.cardEdge
    border.width: 1
    visible: !input || input.shown

    TextEdit {
        id: field
        anchors.fill: parent
        anchors.margins: Theme.gap + 2
        verticalAlignment: root.multiline ? TextEdit.AlignTop : TextEdit.AlignVCenter
        wrapMode: root.multiline ? TextEdit.Wrap : TextEdit.NoWrap
        textFormat: TextEdit.PlainText
        readOnly: !!root.input && !root.input.interactable
        color: Theme.text
        selectionColor: Theme.goldBottom
        selectedTextColor: Theme.text
        font.family: Theme.textFont
        font.pixelSize: Theme.textNormal
        clip: true
        text: root.input ? root.input.text : ""
        onTextChanged: {
            if (!root.input)
                return
            if (root.input.text !== text)
                root.input.text = text
            // The state cut what was typed (its character limit): show what it kept, with the cursor
            // where the typing was, and keep following the state.
            if (text !== root.input.text) {
                const at = Math.min(cursorPosition, root.input.text.length)
                text = Qt.binding(() => root.input ? root.input.text : "")
                cursorPosition = at
            }
        }
        onActiveFocusChanged: if (!activeFocus && root.input) root.input.endEdit()
        Keys.onReturnPressed: event => {
            if (root.multiline) {
                event.accepted = false
                return
            }
            focus = false
        }

        Text {
            visible: field.text === ""
            anchors.fill: parent
            verticalAlignment: field.verticalAlignment
            text: root.input ? root.input.placeholder : ""
            textFormat: Text.PlainText
            color: Theme.quietText
            font: field.font
        }
    }
}
