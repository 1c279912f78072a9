pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell

// The guild hall's door to the guild's other save slots: an arched door of planks with iron bands and
// a ring. It shows while its button does and opens the save slots.
Item {
    id: root

    property alias button: doorArea.button

    visible: !!button && button.shown
    width: 56
    height: 86
    scale: doorArea.pressed ? 0.95 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        anchors.bottomMargin: 0
        radius: 30
        color: Theme.stoneDark
    }
    Rectangle {
        id: leaf
        anchors.fill: parent
        radius: 28
        color: Theme.woodDark
        border.color: Theme.beamEdge
        border.width: 2
        clip: true
        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                x: (index + 1) * leaf.width / 4
                width: 2
                height: leaf.height
                color: Theme.beamEdge
            }
        }
        Repeater {
            model: 2
            delegate: Rectangle {
                required property int index
                y: 26 + index * 36
                width: leaf.width
                height: 5
                color: Theme.stone
            }
        }
    }
    Rectangle {
        x: parent.width - 18
        y: parent.height / 2
        width: 10
        height: 10
        radius: 5
        color: "transparent"
        border.color: Theme.gold
        border.width: 2
    }
    HallSign {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        anchors.bottomMargin: 6
        text: "Guilds"
    }
    PressArea {
        id: doorArea
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
    }
}
