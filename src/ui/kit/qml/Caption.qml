import QtQuick
import Zv.Kit

// Text in the interface's font. Bind `label` to a screen's LabelState for the game's rich text (made
// safe by the kit), or set `text` for a plain text, which is shown exactly as written.
Text {
    id: root

    property LabelState label: null
    property bool heading: false
    property bool quiet: false

    visible: !label || label.shown
    text: label ? label.styledText : ""
    textFormat: label ? Text.StyledText : Text.PlainText
    color: label && label.color.valid ? label.color : heading ? Theme.title : quiet ? Theme.quietText : Theme.text
    font.family: heading ? Theme.titleFont : Theme.textFont
    font.pixelSize: heading ? Theme.titleSize : Theme.textNormal
    font.weight: heading ? Font.DemiBold : Font.Normal
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    linkColor: color
}
