pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map

// The map tab's view: the world map, the area page shown over it with the map's top bar, and the map's
// popups (the unlock dialog and the harvest reward) over everything.
Item {
    id: root

    property MapScreensState map: null
    property int paidAreas: 0
    readonly property bool areaShown: {
        if (!map)
            return false
        for (let i = 0; i < map.areas.length; ++i)
            if (map.areas[i].active)
                return true
        return false
    }

    WorldMap {
        anchors.fill: parent
        map: root.map
        paidAreas: root.paidAreas
        visible: !root.areaShown
    }
    Repeater {
        model: root.map ? root.map.areas : []
        delegate: AreaPage {
            required property var modelData
            anchors.fill: parent
            anchors.topMargin: bar.height + Theme.gap
            page: modelData
        }
    }
    MapTopBar {
        id: bar
        visible: root.areaShown
        anchors.top: parent.top
        anchors.topMargin: Theme.gap / 2
        anchors.left: parent.left
        anchors.right: parent.right
        bar: root.map ? root.map.topBar : null
        onWorldMapRequested: root.map.showWorldMap()
    }
    UnlockAreaDialog {
        dialog: root.map ? root.map.unlockArea : null
    }
    HarvestReward {
        reward: root.map ? root.map.purification : null
    }
}
