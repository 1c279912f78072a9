import QtQuick
import Zv.Kit

// A small count in a red circle over a corner; hidden at 0.
Rectangle {
    id: root

    property int count: 0
    property string text: count > 0 ? String(count) : ""

    visible: text !== ""
    width: Math.max(height, caption.implicitWidth + 8)
    height: 18
    radius: height / 2
    color: Theme.badge
    border.color: Theme.bar
    border.width: 1

    Text {
        id: caption
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.textFont
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
    }
}
