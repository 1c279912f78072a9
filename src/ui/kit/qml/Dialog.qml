import QtQuick
import Zv.Kit

// A popup over a shaded screen: a card with a title, its content and a close button. The shade takes
// every press, so nothing under it reacts. A screen's close button given as `closeButton` is pressed
// by both the shade and the close button; `closeRequested` follows either way. A popup that is not
// `modal` has no shade: the screen under it stays live around the card, which sits at `cardY` (from
// the top) where that is set, and in the middle otherwise.
Item {
    id: root

    property string title: ""
    default property alias content: body.data
    property real cardHeight: 320
    property bool closable: true
    property bool modal: true
    property real cardY: -1
    property ButtonState closeButton: null
    signal closeRequested()

    function requestClose() {
        if (closeButton)
            closeButton.click()
        closeRequested()
    }

    anchors.fill: parent

    Rectangle {
        // A guided overlay's ring does not point through it.
        objectName: "popupShade"
        visible: root.modal
        anchors.fill: parent
        color: Theme.shade
        MouseArea {
            anchors.fill: parent
            onClicked: if (root.closable) root.requestClose()
        }
    }

    Card {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: root.cardY < 0 ? parent.verticalCenter : undefined
        y: root.cardY
        width: parent.width - 2 * Theme.pad * 2
        height: root.cardHeight
        padding: 0

        MouseArea { anchors.fill: parent }

        Caption {
            id: heading
            heading: true
            text: root.title
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: closer.left
            anchors.margins: Theme.pad
            height: Theme.touch - 8
            horizontalAlignment: Text.AlignHCenter
            leftPadding: closer.width
            // A long title gets smaller before it is cut short.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textNormal
        }
        IconButton {
            id: closer
            visible: root.closable
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 2
            name: "cancel"
            onClicked: root.requestClose()
        }
        Item {
            id: body
            anchors.top: heading.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.pad
        }
    }
}
