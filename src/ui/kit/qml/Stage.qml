import QtQuick
import Zv.Kit

// The portrait canvas every screen is laid out on: 405 wide, scaled to fill the window's width (or its
// height, for a window wider than the portrait shape), and given whatever height the window adds.
// Taller windows get more room, never stretched art.
Item {
    id: root

    default property alias content: canvas.data
    // The canvas in layout units and the factor it is drawn at.
    readonly property real canvasWidth: Theme.canvasWidth
    readonly property real canvasHeight: Math.max(Theme.canvasHeight, height / scaleFactor)
    readonly property real scaleFactor: Math.max(0.1, Math.min(width / Theme.canvasWidth, height / Theme.canvasHeight))

    // The pictures are rendered for the pixels a layout unit covers here, in steps of a tenth, so that
    // resizing the window renders them again only now and then.
    Binding {
        target: Theme
        property: "pictureDensity"
        value: Math.ceil(root.scaleFactor * root.Screen.devicePixelRatio * 10) / 10
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.bar
    }

    Item {
        id: canvas
        width: root.canvasWidth
        height: root.canvasHeight
        x: (root.width - width * root.scaleFactor) / 2
        y: 0
        scale: root.scaleFactor
        transformOrigin: Item.TopLeft
        clip: true
    }
}
