import QtQuick
import Zv.Kit

// A secondary action: the same shape as the main button, in the card's colours.
MainButton {
    id: root

    gold: false
    implicitWidth: Math.max(110, implicitHeight * 2.5)
}
