pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell

// The guild hall's quest board: one paper for each daily quest waiting, pinned where it fell. It opens
// the daily quests while its button shows.
Rectangle {
    id: root

    // The papers' pictures, one per place on the board.
    property var papers: []
    property alias button: boardArea.button

    width: 140
    height: 96
    radius: 4
    color: Theme.woodDark
    border.color: Theme.beamEdge
    border.width: 4
    scale: boardArea.pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }
    Repeater {
        model: root.papers
        delegate: Icon {
            required property var modelData
            required property int index
            x: 8 + (index % 3) * 42 + (index >= 3 ? 21 : 0)
            y: index < 3 ? 6 : 46
            width: 40
            height: 42
            rotation: (index * 37 % 17) - 8
            visible: modelData.shown
            picture: modelData
            shadow: true
        }
    }
    HallSign {
        visible: boardArea.enabled
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: -6
        text: "Daily quests"
    }
    PressArea {
        id: boardArea
        anchors.fill: parent
        enabled: !!root.button && root.button.shown
        cursorShape: Qt.PointingHandCursor
    }
}
