import QtQuick
import Zv.Kit
import Zv.Shell

// The codex on its lectern in the guild hall's library corner: it shows while its button does and
// opens the codex.
Item {
    id: root

    property alias button: codexArea.button

    visible: !!button && button.shown
    width: 64
    height: 84
    scale: codexArea.pressed ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 10
        height: 44
        color: Theme.woodDark
        border.color: Theme.beamEdge
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 40
        height: 8
        radius: 3
        color: Theme.woodDark
        border.color: Theme.beamEdge
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 56
        height: 44
        name: "open-book"
        topColor: Theme.title
        bottomColor: Theme.goldBottom
        shadow: true
    }
    HallSign {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: -4
        text: "Codex"
    }
    PressArea {
        id: codexArea
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
    }
}
