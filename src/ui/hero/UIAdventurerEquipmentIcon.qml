pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Roster
import Zv.Hero

// One equipment or rune slot of a hero's card: the item's square, its infusion slots as small gems
// along the bottom edge and, when a better recommended piece is known, a mark in the corner.
Item {
    id: root

    property EquipmentSlotState icon: null

    implicitWidth: Theme.tile
    implicitHeight: Theme.tile
    visible: !!icon && icon.activeInHierarchy

    UIItemIcon {
        anchors.fill: parent
        icon: root.icon
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -4
        spacing: 2
        Repeater {
            model: root.icon ? root.icon.infusionSlots : []
            delegate: Rectangle {
                id: gem
                required property InfusionSlotState modelData
                visible: gem.modelData.slot.shown
                width: 14
                height: 14
                radius: 7
                color: Theme.well
                border.color: Theme.cardEdge
                border.width: 1
                Icon {
                    anchors.fill: parent
                    anchors.margins: 1
                    picture: gem.modelData.picture
                }
            }
        }
    }
    // A better recommended piece is known for the slot.
    Rectangle {
        objectName: "recommendation"
        visible: !!root.icon && root.icon.newRecommendationImage.shown
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -5
        width: 20
        height: 20
        radius: 10
        color: Theme.bar
        border.color: Theme.gain
        border.width: 1
        Icon {
            anchors.fill: parent
            anchors.margins: 3
            name: "upgrade"
            topColor: Theme.gain
            bottomColor: Theme.gain
        }
    }
}
