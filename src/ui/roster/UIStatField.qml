import QtQuick
import Zv.Kit
import Zv.Roster

// One stat line: the icon, the name, the number on the right and, when the line has one, the
// description under them. The whole line is the tap target; a press shows at once.
Item {
    id: root

    property StatFieldState field: null
    property bool compact: false  // one row: no room kept for the description

    readonly property bool hasDescription: !!field && field.text.shown && field.text.text !== ""

    implicitWidth: 180
    implicitHeight: hasDescription ? top.height + description.implicitHeight + Theme.gap : Math.max(28, top.height)

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: Theme.tileRadius
        color: Theme.well
        opacity: area.pressed ? 0.8 : 0
    }

    Item {
        id: top
        width: parent.width
        height: root.compact ? 28 : Math.max(28, name.implicitHeight)

        Icon {
            id: icon
            picture: root.field ? root.field.image : null
            width: 22
            height: 22
            anchors.verticalCenter: parent.verticalCenter
        }
        Caption {
            id: name
            label: root.field ? root.field.statName : null
            anchors.left: icon.visible ? icon.right : parent.left
            anchors.leftMargin: icon.visible ? 6 : 0
            anchors.right: number.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.textNormal
        }
        Caption {
            id: number
            label: root.field ? root.field.number : null
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: visible ? implicitWidth : 0
            horizontalAlignment: Text.AlignRight
            font.weight: Font.DemiBold
        }
    }
    Caption {
        id: description
        visible: root.hasDescription
        label: root.field ? root.field.text : null
        anchors.top: top.bottom
        anchors.topMargin: Theme.gap
        width: parent.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        quiet: true
        font.pixelSize: Theme.textNormal
        lineHeight: 1.1
    }

    PressArea {
        id: area
        anchors.fill: parent
        button: root.field ? root.field.button : null
    }
}
