import QtQuick
import Zv.Kit

// A scrolled area bound to a screen's ScrollViewState: the offset goes both ways, and the player's
// drags are told to the state. Mouse drags, the wheel and touch all scroll it.
Flickable {
    id: root

    property ScrollViewState scroll: null

    clip: true
    boundsBehavior: Flickable.DragOverBounds
    flickableDirection: !scroll ? Flickable.VerticalFlick
                      : scroll.horizontal && scroll.vertical ? Flickable.HorizontalAndVerticalFlick
                      : scroll.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    visible: !scroll || scroll.shown

    // Code moves the content while the player is not dragging it.
    Connections {
        target: root.scroll
        function onPositionChanged() {
            root.follow()
        }
    }
    Component.onCompleted: follow()

    function follow() {
        if (!scroll || moving)
            return
        contentX = scroll.contentX
        contentY = scroll.contentY
    }

    onMovementStarted: if (scroll) scroll.beginDrag(contentX, contentY)
    onMovementEnded: if (scroll) scroll.endDrag(contentX, contentY)
    onContentXChanged: tell()
    onContentYChanged: tell()

    function tell() {
        if (!scroll || !moving)
            return
        scroll.contentX = contentX
        scroll.contentY = contentY
        scroll.drag(contentX, contentY)
    }
}
