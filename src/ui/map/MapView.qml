pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map

// The map tab's view: the world map, and the area page shown over it with the map's top bar. The map's
// popups have views of their own, over the bars.
Item {
    id: root

    property MapScreensState map: null
    anchors.fill: parent
    // Drawn only while the map tab shows: other tabs' views lie under it.
    visible: !!map && map.activeInHierarchy
    readonly property bool areaShown: {
        if (!map)
            return false
        for (let i = 0; i < map.areas.length; ++i)
            if (map.areas[i].active)
                return true
        return false
    }

    // Between the game's top bar and its tab bar.
    Item {
        id: content
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        anchors.bottomMargin: Theme.tabBarHeight
    }

    WorldMap {
        anchors.fill: content
        map: root.map
        visible: !root.areaShown
    }
    Repeater {
        model: root.map ? root.map.areas : []
        delegate: AreaPage {
            required property var modelData
            anchors.fill: content
            anchors.topMargin: bar.height + Theme.gap
            page: modelData
        }
    }
    MapTopBar {
        id: bar
        visible: root.areaShown
        anchors.top: content.top
        anchors.topMargin: Theme.gap / 2
        anchors.left: parent.left
        anchors.right: parent.right
        bar: root.map ? root.map.topBar : null
    }
}
