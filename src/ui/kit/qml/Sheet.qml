import QtQuick
import Zv.Kit

// A full screen over a shaded one: a card between the top and tab bars with a heading and a close
// button at its top, and the screen's content in the card. The shade and the card take every press, so
// nothing under them reacts. Content starts below `heading`; a screen that draws its own heading leaves
// `title` empty and puts its own in that place. An `overlay` (a sub-panel of the screen) lies over the
// whole of it, card and shade.
Item {
    id: root

    property string title: ""
    property ButtonState closeButton: null
    default property alias content: card.content
    // The card, its heading and its close button, for content that lines up with them.
    readonly property alias card: card
    readonly property alias heading: heading
    readonly property alias closer: closer
    property alias overlay: over.data

    anchors.fill: parent

    Rectangle {
        // A guided overlay's ring does not point through it.
        objectName: "popupShade"
        anchors.fill: parent
        color: Theme.shade
        MouseArea { anchors.fill: parent }
    }

    Card {
        id: card
        x: Theme.gap
        y: Theme.topBarHeight + Theme.gap
        width: parent.width - 2 * Theme.gap
        height: parent.height - y - Theme.tabBarHeight - Theme.gap
        padding: 0

        MouseArea { anchors.fill: parent }

        Caption {
            id: heading
            heading: true
            x: Theme.pad
            y: Theme.gap
            width: parent.width - 2 * Theme.pad - closer.width
            height: Theme.touch
            text: root.title
        }
        IconButton {
            id: closer
            objectName: "close"
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: heading.verticalCenter
            name: "cancel"
            button: root.closeButton
        }
    }
    Item {
        id: over
        anchors.fill: parent
    }
}
