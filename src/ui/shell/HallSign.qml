import QtQuick
import Zv.Kit

// A small sign in the guild hall that names what a prop leads to.
Rectangle {
    id: root

    property alias text: words.text

    width: words.implicitWidth + 14
    height: 18
    radius: 4
    color: Theme.woodDark
    border.color: Theme.beamEdge
    border.width: 1
    Caption {
        id: words
        anchors.centerIn: parent
        color: Theme.title
        font.pixelSize: Theme.textSmall
    }
}
