import QtQuick
import Zv.Kit

// A price: the currency's picture and the amount in bold, on a dark chip of its own, so the green of a
// price the player can pay and the red of one that is short read the same on a gold button, a card or
// the ground. Bind `label` to the screen's price text, and `picture` where the screen picks the
// currency's picture.
Rectangle {
    id: root

    property LabelState label: null
    property PictureState picture: null
    property string icon: "two-coins"
    property color iconTop: Theme.gold
    property color iconBottom: Theme.goldBottom

    visible: !!label && label.shown && label.text !== ""
    implicitWidth: content.implicitWidth + 2 * 7
    implicitHeight: 24
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Theme.priceChip
    border.width: Theme.edge
    border.color: Theme.priceChipEdge

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 3
        Icon {
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            picture: root.picture
            name: root.picture ? root.picture.icon : root.icon
            topColor: root.picture ? root.picture.top : root.iconTop
            bottomColor: root.picture ? root.picture.bottom : root.iconBottom
        }
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            label: root.label
            font.weight: Font.Bold
        }
    }
}
