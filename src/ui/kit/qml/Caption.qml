import QtQuick
import Zv.Kit

// Text in the interface's font. Bind `label` to a screen's LabelState for the game's rich text, or set
// `text` (also read as rich text by the kit's tags, so plain strings show as written).
Text {
    id: root

    property LabelState label: null
    property bool heading: false
    property bool quiet: false

    visible: !label || label.shown
    text: label ? label.styledText : ""
    textFormat: Text.StyledText
    color: label && label.color.valid ? label.color : heading ? Theme.title : quiet ? Theme.quietText : Theme.text
    font.family: heading ? Theme.titleFont : Theme.textFont
    font.pixelSize: heading ? Theme.titleSize : Theme.textNormal
    font.weight: heading ? Font.DemiBold : Font.Normal
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    linkColor: color
}
