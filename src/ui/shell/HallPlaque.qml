import QtQuick
import Zv.Kit
import Zv.Shell

// The guild hall's plaque: the guild's level and its experience bar.
Card {
    id: root

    property InterfaceRoot ui: null
    property int level: 1

    height: 78

    Caption {
        id: name
        anchors.left: parent.left
        anchors.top: parent.top
        heading: true
        text: "Guild Hall"
    }
    Caption {
        anchors.right: parent.right
        anchors.verticalCenter: name.verticalCenter
        quiet: true
        text: "Level " + root.level
    }
    Bar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        height: Theme.barHeight
        value: root.ui ? root.ui.guildExpBig.slider.value : 0
        fill: Theme.goldTop
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: bar.bottom
        anchors.topMargin: 1
        label: root.ui ? root.ui.guildExpBig.expText : null
        quiet: true
        font.pixelSize: Theme.textSmall
    }
}
