pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map

// One area: a layered landscape in the area's two colours under its sky, a dotted road from arena to
// arena, and the arena buttons where the page places them; the last area also holds the slots of the
// daily reflections. The landscape follows a sideways drag; the page's swipe takes the player to the
// neighbouring area.
Item {
    id: root

    property AreaPageState page: null
    readonly property color land: page && page.landscape.icon !== "" ? page.landscape.top : Theme.health
    readonly property color deep: page && page.landscape.icon !== "" ? page.landscape.bottom : Theme.cardBottom

    visible: !!page && page.active
    opacity: page ? page.screen.group.alpha : 1
    clip: true

    // Every press on the page stays on it.
    MouseArea { anchors.fill: parent }

    ScrollArea {
        id: swipe
        objectName: root.page ? "areaSwipe" + root.page.zone : ""
        anchors.fill: parent
        scroll: root.page ? root.page.scroll : null
        contentWidth: width
        contentHeight: height

        Item {
            id: scenery
            width: swipe.width
            height: swipe.height

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.darker(root.land, 3.2) }
                    GradientStop { position: 0.45; color: Qt.tint(Qt.darker(root.deep, 1.6), Qt.alpha(Theme.goldBottom, 0.25)) }
                    GradientStop { position: 1; color: Qt.darker(root.deep, 1.2) }
                }
            }
            Rectangle {
                x: parent.width * 0.62
                y: parent.height * 0.08
                width: 70
                height: 70
                radius: 35
                color: Qt.alpha(Theme.healthTrail, 0.55)
            }
            // Three ridges, far to near, each sloping up to one side: the edge of a great disc whose top
            // stands at that side, so that no item of the page is turned (one turned, smoothed shape
            // cost the renderer about 10 MB, held for the rest of the run).
            Repeater {
                model: 3
                delegate: Rectangle {
                    required property int index
                    // How far the ridge falls from its high side to the other, across the page.
                    readonly property real fall: scenery.width * 0.1
                    readonly property real round: (scenery.width * scenery.width + fall * fall) / (2 * fall)
                    width: 2 * round
                    height: width
                    radius: round
                    x: (index % 2 === 0 ? scenery.width : 0) - round
                    y: scenery.height * (0.2 + index * 0.16) - fall / 2
                    color: Qt.darker(root.land, 2.6 - index * 0.55)
                    opacity: 0.9
                }
            }
            // Trees along the near ridge.
            Repeater {
                model: 9
                delegate: Icon {
                    required property int index
                    width: 40 + (index * 13) % 28
                    height: width
                    x: (index * 47) % scenery.width - 10
                    y: scenery.height * (0.3 + ((index * 37) % 50) / 100)
                    name: "pine-tree"
                    topColor: Qt.darker(root.land, 1.6)
                    bottomColor: Qt.darker(root.deep, 1.9)
                    opacity: 0.75
                }
            }

            // The road: dots from each arena to the next.
            Repeater {
                model: root.page ? Math.max(0, root.page.buttons.length - 1) : 0
                delegate: Item {
                    id: leg
                    required property int index
                    // Only between arenas that are shown.
                    visible: !!root.page && root.page.buttons[index].mainObject.shown && root.page.buttons[index + 1].mainObject.shown
                    readonly property point from: root.page ? root.page.placeOf(index) : Qt.point(0, 0)
                    readonly property point to: root.page ? root.page.placeOf(index + 1) : Qt.point(0, 0)
                    Repeater {
                        model: 7
                        delegate: Rectangle {
                            required property int index
                            readonly property real t: (index + 1) / 8
                            width: 6
                            height: 6
                            radius: 3
                            color: Qt.alpha(Theme.healthTrail, 0.7)
                            x: scenery.width * (leg.from.x + (leg.to.x - leg.from.x) * t) - 3
                            y: scenery.height * (leg.from.y + (leg.to.y - leg.from.y) * t) - 3
                        }
                    }
                }
            }

            // The daily reflection slots in a row above the road (the last area only).
            Repeater {
                model: root.page ? root.page.reflections : []
                delegate: ReflectionBuySlot {
                    required property var modelData
                    required property int index
                    holder: modelData
                    readonly property point place: root.page ? root.page.reflectionPlaceOf(index) : Qt.point(0, 0)
                    x: scenery.width * place.x - width / 2
                    y: scenery.height * place.y - 38
                }
            }

            Repeater {
                model: root.page ? root.page.buttons : []
                delegate: ArenaIcon {
                    required property var modelData
                    required property int index
                    objectName: modelData ? modelData.name : ""
                    arena: modelData
                    readonly property point place: root.page ? root.page.placeOf(index) : Qt.point(0, 0)
                    x: scenery.width * place.x - width / 2
                    y: scenery.height * place.y - 38
                }
            }
        }
    }
}
