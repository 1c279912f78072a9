import QtQuick
import Zv.Kit
import Zv.Items

// A filter of an item list: a category or kind (`filter`) or a tier (`tier`), gold while it is the
// one in use. A press shows at once.
Rectangle {
    id: root

    property FilterButtonState filter: null
    property TierButtonState tier: null

    readonly property bool lit: filter ? filter.highlight.shown : tier ? tier.highlight.shown : false

    visible: filter ? filter.activeInHierarchy : tier ? tier.activeInHierarchy : false
    implicitWidth: Math.max(Theme.touch, caption.implicitWidth + 2 * Theme.pad)
    implicitHeight: 32
    radius: height / 2
    scale: area.pressed ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }
    gradient: Gradient {
        GradientStop { position: 0; color: root.lit ? Theme.goldTop : Theme.quietTop }
        GradientStop { position: 1; color: root.lit ? Theme.goldBottom : Theme.quietBottom }
    }
    border.color: root.lit ? Theme.goldEdge : Theme.cardEdge

    Caption {
        id: caption
        anchors.centerIn: parent
        label: root.filter ? root.filter.text : root.tier ? root.tier.text : null
        color: root.lit ? Theme.darkText : Theme.text
        font.pixelSize: Theme.textSmall
        font.weight: Font.DemiBold
    }
    PressArea {
        id: area
        anchors.fill: parent
        button: root.filter ? root.filter.button : root.tier ? root.tier.button : null
    }
}
