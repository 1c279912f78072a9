import QtQuick
import Zv.Kit
import Zv.Shell

// The guild hall's cat, once the fifth area is open: it sits by the hearth, yawns when tapped and looks
// round when the carpet is tapped often enough. Its state moves it and fills its bubble.
Item {
    id: root

    property KittyCatState cat: null

    visible: !!cat && cat.activeInHierarchy
    width: 52
    height: 52
    Icon {
        anchors.fill: parent
        name: "cat"
        topColor: Theme.quietText
        bottomColor: Theme.stoneDark
        shadow: true
        transformOrigin: Item.Bottom
        scale: root.cat ? root.cat.pose.scale : 1
        rotation: root.cat ? root.cat.pose.rotation : 0
        transform: Translate { x: root.cat ? root.cat.pose.x : 0; y: root.cat ? root.cat.pose.y : 0 }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        anchors.bottomMargin: 2
        width: bubbleWords.implicitWidth + 14
        height: 20
        radius: 10
        color: Theme.cardTop
        border.color: Theme.cardEdge
        opacity: root.cat ? root.cat.bubble.opacity : 0
        Caption {
            id: bubbleWords
            anchors.centerIn: parent
            label: root.cat ? root.cat.bubbleText : null
            font.pixelSize: Theme.textSmall
        }
    }
    PressArea {
        anchors.fill: parent
        anchors.margins: -4
        button: root.cat ? root.cat.button : null
    }
}
