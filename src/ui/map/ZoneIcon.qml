import QtQuick
import Zv.Kit
import Zv.Map

// An area on the world map: a round marker with the area's picture, its title under it and a lock
// while it is not paid for.
Item {
    id: root

    property ZoneIconState zone: null
    property string icon: ""
    property color landColor: Theme.health
    readonly property bool locked: !zone || zone.locked

    width: 96
    height: 96
    visible: !!zone && zone.active

    Rectangle {
        id: marker
        width: 64
        height: 64
        anchors.horizontalCenter: parent.horizontalCenter
        radius: width / 2
        scale: area.pressed ? 0.93 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(root.landColor, 1.6) }
            GradientStop { position: 1; color: Qt.darker(root.landColor, 3.2) }
        }
        border.color: root.locked ? Theme.cardEdge : Theme.goldTop
        border.width: 3
        Icon {
            anchors.fill: parent
            anchors.margins: 12
            name: root.icon
            topColor: Qt.lighter(root.landColor, 1.3)
            bottomColor: root.landColor
            grey: root.locked
            shadow: true
        }
        Icon {
            visible: root.locked
            width: 24
            height: 24
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -4
            name: "padlock"
            topColor: Theme.goldTop
            bottomColor: Theme.goldBottom
            shadow: true
        }
        PressArea {
            id: area
            anchors.fill: parent
            button: root.zone ? root.zone.button : null
        }
    }
    Rectangle {
        visible: !!root.zone && root.zone.title.shown
        anchors.top: marker.bottom
        anchors.topMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width + 20, title.implicitWidth + 14)
        height: 22
        radius: 11
        color: Theme.bar
        border.color: Theme.cardEdge
        Caption {
            id: title
            anchors.fill: parent
            anchors.leftMargin: 7
            anchors.rightMargin: 7
            horizontalAlignment: Text.AlignHCenter
            label: root.zone ? root.zone.title : null
            font.pixelSize: Theme.textSmall + 1
            font.weight: Font.DemiBold
        }
    }
}
