import QtQuick
import Zv.Kit

// Presses a screen's ButtonState when the area is tapped. Put it over the control it serves; the
// button ignores the tap while it is hidden or not interactable.
MouseArea {
    id: root

    property ButtonState button: null

    onClicked: if (root.button) root.button.click()
}
