import QtQuick
import Zv.Kit
import Zv.Map

// One stat of a stats card: its picture and its value, or its name. A card lays out a line for every
// stat and shows the few its combatant has, so a line's parts are made only while it is shown.
Loader {
    id: root

    property StatFieldState field: null
    property bool innate: false

    active: !!field && field.line.shown
    visible: active

    sourceComponent: Item {
        id: line

        property StatFieldState field: null
        property bool innate: false

        implicitHeight: 20
        implicitWidth: 150

        Icon {
            id: icon
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            picture: line.field ? line.field.icon : null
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
            label: line.field ? line.field.title : null
        }
        Caption {
            id: value
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Theme.textSmall + 2
            font.weight: Font.DemiBold
            color: line.innate ? Theme.gain : Theme.text
            label: line.field ? line.field.text : null
        }
    }
    Binding { target: root.item; property: "field"; value: root.field }
    Binding { target: root.item; property: "innate"; value: root.innate }
}
