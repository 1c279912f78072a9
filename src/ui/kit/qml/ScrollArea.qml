import QtQuick
import Zv.Kit

// A scrolled area bound to a screen's ScrollViewState: the offset goes both ways, and the player's
// drags are told to the state. Mouse drags, the wheel and touch all scroll it; the state's elasticity
// is how long content dragged past an end takes to spring back. A position the screen sets wins over
// a flick or a spring back still running, and over the finger too, which then goes on from there.
Flickable {
    id: root

    property ScrollViewState scroll: null
    property bool following: false
    property bool telling: false

    clip: true
    // A state that scrolls neither way holds its content still.
    interactive: !scroll || scroll.horizontal || scroll.vertical
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: !scroll ? Flickable.VerticalFlick
                      : scroll.horizontal && scroll.vertical ? Flickable.HorizontalAndVerticalFlick
                      : scroll.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    visible: !scroll || scroll.shown
    rebound: Transition {
        NumberAnimation {
            properties: "x,y"
            duration: root.scroll ? Math.min(600000, Math.max(0, root.scroll.elasticity * 1000)) : 100
        }
    }

    Connections {
        target: root.scroll
        function onPositionChanged() {
            root.follow()
        }
    }
    Component.onCompleted: {
        follow()
        measure()
    }
    onWidthChanged: measure()
    onHeightChanged: measure()
    onContentWidthChanged: measure()
    onContentHeightChanged: measure()

    function measure() {
        if (!scroll)
            return
        scroll.viewportWidth = width
        scroll.viewportHeight = height
        scroll.contentWidth = contentWidth
        scroll.contentHeight = contentHeight
    }

    function follow() {
        // Our own report coming back is no move of the screen's.
        if (!scroll || telling)
            return
        if (moving && !dragging)
            cancelFlick()
        following = true
        contentX = scroll.contentX
        contentY = scroll.contentY
        following = false
    }

    onDraggingChanged: {
        if (!scroll)
            return
        if (dragging)
            scroll.beginDrag(contentX, contentY)
        else
            scroll.endDrag(contentX, contentY)
    }
    onContentXChanged: tell()
    onContentYChanged: tell()

    function tell() {
        if (!scroll || following)
            return
        telling = true
        scroll.contentX = contentX
        scroll.contentY = contentY
        telling = false
        if (dragging)
            scroll.drag(contentX, contentY)
    }
}
