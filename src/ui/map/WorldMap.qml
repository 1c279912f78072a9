pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map

// The world map: a parchment-dark sea of land with the nine areas along a winding trail, each shown
// once enough areas were opened.
Item {
    id: root

    property MapScreensState map: null
    // Each area's sign, by area, from its own landscape.
    readonly property var icons: ["forest", "swamp", "mountains", "desert", "volcano", "snowflake-1", "castle-ruins",
        "evil-tower", "star-gate"]
    readonly property var lands: Theme.areaLands

    // Where area `index` stands: bottom to top, left and right in turn.
    function place(index: int): point {
        return Qt.point(width * (index % 2 === 0 ? 0.27 : 0.73) + (index % 3 - 1) * 14, height * (0.84 - index * 0.088))
    }

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 1; color: Theme.nightBottom }
        }
    }
    Icon {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: width
        name: "treasure-map"
        topColor: Theme.farHillTop
        bottomColor: Theme.farHillBottom
        opacity: 0.45
    }
    Caption {
        anchors.top: parent.top
        anchors.topMargin: Theme.pad
        anchors.horizontalCenter: parent.horizontalCenter
        heading: true
        text: "World Map"
    }

    // The trail from each shown area to the next.
    Repeater {
        model: root.map ? Math.max(0, root.map.zones.length - 1) : 0
        delegate: Item {
            id: leg
            required property int index
            readonly property point from: root.place(index)
            readonly property point to: root.place(index + 1)
            visible: !!root.map && root.map.zones[index].active && root.map.zones[index + 1].active
            Repeater {
                model: 6
                delegate: Rectangle {
                    required property int index
                    readonly property real t: (index + 1) / 7
                    width: 7
                    height: 7
                    radius: 3.5
                    color: Qt.alpha(Theme.title, 0.6)
                    x: leg.from.x + (leg.to.x - leg.from.x) * t - 3.5
                    y: leg.from.y + (leg.to.y - leg.from.y) * t - 3.5
                }
            }
        }
    }

    Repeater {
        model: root.map ? root.map.zones : []
        delegate: ZoneIcon {
            required property var modelData
            required property int index
            objectName: "zone" + (index + 1)
            zone: modelData
            icon: root.icons[index % root.icons.length]
            landColor: root.lands[index % root.lands.length]
            x: root.place(index).x - width / 2
            y: root.place(index).y - 32
        }
    }
}
