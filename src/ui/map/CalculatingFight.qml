import QtQuick
import Zv.Kit
import Zv.Map

// "Calculating the fight..." over the whole screen. The shade takes every press.
Item {
    id: root

    property CalculatingFightState calculating: null

    anchors.fill: parent
    visible: !!calculating && calculating.active

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        MouseArea { anchors.fill: parent }
    }
    Card {
        anchors.centerIn: parent
        width: 260
        height: 150
        Icon {
            id: swords
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            width: 56
            height: 56
            name: "crossed-swords"
            topColor: Theme.goldTop
            bottomColor: Theme.goldBottom
            rotation: root.calculating ? Math.sin(root.calculating.spin * Math.PI / 90) * 12 : 0
            shadow: true
        }
        Caption {
            anchors.top: swords.bottom
            anchors.topMargin: Theme.pad
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            label: root.calculating ? root.calculating.message : null
        }
    }
}
