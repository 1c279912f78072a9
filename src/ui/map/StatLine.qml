import QtQuick
import Zv.Kit
import Zv.Map

// One stat of a stats card: its picture and its value, or its name.
Item {
    id: root

    property StatFieldState field: null
    property bool innate: false

    visible: !!field && field.line.shown
    implicitHeight: 20
    implicitWidth: 150

    Icon {
        id: icon
        width: 18
        height: 18
        anchors.verticalCenter: parent.verticalCenter
        picture: root.field ? root.field.icon : null
    }
    Caption {
        id: title
        anchors.left: icon.right
        anchors.leftMargin: 6
        anchors.right: value.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.textSmall + 2
        quiet: true
        label: root.field ? root.field.title : null
    }
    Caption {
        id: value
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Theme.textSmall + 2
        font.weight: Font.DemiBold
        color: root.innate ? Theme.gain : Theme.text
        label: root.field ? root.field.text : null
    }
}
