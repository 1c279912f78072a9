import QtQuick
import Zv.Kit

// A raised surface: the card gradient with its edge.
Rectangle {
    id: root

    default property alias content: inside.data
    property int padding: Theme.pad
    property color edgeColor: Theme.cardEdge

    radius: Theme.radius
    border.color: edgeColor
    border.width: Theme.edge
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.cardTop }
        GradientStop { position: 1; color: Theme.cardBottom }
    }

    Item {
        id: inside
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
