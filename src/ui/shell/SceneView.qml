pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell

// The main scene: every view the screen modules registered with the interface root, stacked by layer
// (tabs, bars, popups, overlays, the input blocker) and, within a layer, in the order they were added.
Item {
    id: root

    property InterfaceRoot ui: null
    // When set, the views of screens that are not shown at the start wait: each is made at once when
    // its screen is first shown, and the others in the background, a little at a time between frames,
    // once the main scene's first frame is on screen. Left unset, every view is made with the scene.
    // The views of the screens a tab's own stack holds (not its main screen) are made in the background
    // while their tab is chosen, and given back once the tab has been left this long and they are not
    // shown: what the player left behind does not hold memory the rest of the run. A popup that one
    // screen alone opens is kept the same way while that screen shows. Only with makeHiddenViewsLater.
    property bool makeHiddenViewsLater: false
    property int giveBackAfterMs: 20000
    property bool firstFrameShown: false
    // A view was given back (its loader emptied).
    signal viewGivenBack()

    anchors.fill: parent
    onUiChanged: firstFrameShown = false

    Connections {
        target: root.Window.window
        enabled: root.makeHiddenViewsLater && !!root.ui && !root.firstFrameShown
        function onFrameSwapped() {
            root.firstFrameShown = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }

    // The popups over every tab stack in the order they open, so a card opened from a popup shows over
    // it whatever order their views were added in. The count starts again once none shows.
    readonly property int popupLayer: 20
    property int popupsOpened: 0
    property int popupsShown: 0

    Repeater {
        model: root.ui ? root.ui.views : []
        delegate: Loader {
            id: loader
            required property var modelData
            property int raised: 0
            // The node the view draws: once it has been shown, the view is wanted now.
            readonly property Node shownBy: modelData.shownBy as Node
            // The button of the tab whose stack holds the view's screen, or the screen that opens it;
            // neither for a view kept for ever.
            readonly property TabButtonState tabButton: modelData.tabButton as TabButtonState
            readonly property Node opener: modelData.opener as Node
            readonly property bool onTab: root.makeHiddenViewsLater && !!shownBy && (!!tabButton || !!opener)
            readonly property bool tabChosen: !onTab || (tabButton ? tabButton.state === 2 : opener.activeInHierarchy)
            readonly property bool shownNow: !!shownBy && shownBy.activeInHierarchy
            // A tab's screen is kept from its tab's choosing until the tab has been left a while (a
            // popup from its opener's showing until it has been closed a while). It is begun once a
            // frame after the choosing is on screen, so that the tab opens as fast as ever.
            property bool kept: true
            readonly property Connections keepOnFrame: Connections {
                target: root.Window.window
                enabled: loader.onTab && loader.tabChosen && !loader.kept
                function onFrameSwapped() {
                    loader.kept = true
                }
            }
            readonly property Timer giveBack: Timer {
                interval: root.giveBackAfterMs
                running: !loader.tabChosen && loader.kept && !loader.shownNow
                onTriggered: loader.kept = false
            }
            readonly property bool wanted: !root.makeHiddenViewsLater || !shownBy
                                           || (onTab ? shownNow : shownBy.shownOnce)
            readonly property bool made: wanted || (root.firstFrameShown && kept)
            // A view made in the background that is wanted before it is finished is finished at once.
            onWantedChanged: {
                if (wanted)
                    asynchronous = false
            }
            anchors.fill: parent
            // A shown popup takes its place above the views that are not, by when it opened.
            z: modelData.layer * 1000 + (raised > 0 ? raised : modelData.order)
            property bool begun: false
            function make() {
                if (made && !begun) {
                    begun = true
                    // Wanted now, it is made before this returns, whichever handler ran first.
                    asynchronous = !wanted
                    setSource(modelData.url, modelData.properties)
                } else if (!made && begun) {
                    begun = false
                    source = ""
                    root.viewGivenBack()
                }
            }
            onMadeChanged: make()
            Component.onCompleted: {
                kept = !onTab
                make()
            }
            // A background load finished at once while its component is still being compiled (the
            // screen opened first, on a busy machine) comes back without the properties given to
            // setSource: the view would show nothing of its screen. They are given again here.
            onLoaded: {
                const given = modelData.properties
                for (const key in given) {
                    if (item[key] !== given[key])
                        item[key] = given[key]
                }
            }
            readonly property Item view: item as Item
            readonly property bool popupShown: modelData.layer === root.popupLayer && !!view && view.visible
            onPopupShownChanged: {
                if (popupShown) {
                    root.popupsShown += 1
                    root.popupsOpened = Math.min(root.popupsOpened + 1, 499)
                    raised = 500 + root.popupsOpened
                } else if (raised > 0) {
                    raised = 0
                    root.popupsShown -= 1
                    if (root.popupsShown === 0)
                        root.popupsOpened = 0
                }
            }
        }
    }
}
