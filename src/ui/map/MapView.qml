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
    // The area page shown (the one on top, should two be), or -1 on the world map.
    readonly property int shownArea: {
        let shown = -1
        if (map)
            for (let i = 0; i < map.areas.length; ++i)
                if (map.areas[i].active)
                    shown = i
        return shown
    }
    readonly property bool areaShown: shownArea >= 0
    // The pages kept made are the one shown last and its two neighbours, where a swipe leads (the paid
    // areas form a circle); the others give back what they hold until the player comes near them again.
    property int nearArea: -1
    readonly property int paidAreas: {
        let paid = 0
        if (map)
            for (let i = 0; i < map.zones.length; ++i)
                if (!map.zones[i].locked)
                    ++paid
        return paid
    }
    function kept(area) {
        if (nearArea < 0)
            return false
        if (area === nearArea)
            return true
        const circle = Math.max(1, paidAreas)
        return area === (nearArea + 1) % circle || area === (nearArea + circle - 1) % circle
    }
    function comeNear() {
        if (shownArea >= 0)
            nearArea = shownArea
    }
    onShownAreaChanged: comeNear()
    // A view made while a page already shows starts near it.
    Component.onCompleted: comeNear()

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
        delegate: Loader {
            required property var modelData
            required property int index
            readonly property bool shown: modelData.active
            anchors.fill: content
            anchors.topMargin: bar.height + Theme.gap
            readonly property bool kept: shown || root.kept(index)
            // The page shown is made at once; its neighbours between frames, ready before a swipe.
            function make() {
                asynchronous = !modelData.active
                if (kept)
                    setSource(Qt.resolvedUrl("AreaPage.qml"), {
                        page: modelData
                    })
                else
                    source = ""
            }
            // A neighbour still being made when it is shown is made again at once.
            onShownChanged: {
                if (shown && status === Loader.Loading) {
                    source = ""
                    make()
                }
            }
            onKeptChanged: make()
            Component.onCompleted: make()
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
