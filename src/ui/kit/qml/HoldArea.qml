import QtQuick
import Zv.Kit

// Tells a screen's PointerState when a press starts, ends, or leaves the area (hold-to-start
// buttons). Put it over the control it serves.
MouseArea {
    id: root

    property PointerState pointer: null

    enabled: !!pointer && pointer.shown
    hoverEnabled: false
    onPressed: pointer.down()
    onReleased: if (containsMouse) pointer.up()
    onCanceled: pointer.exit()
    onContainsMouseChanged: if (pressed && !containsMouse) pointer.exit()
}
