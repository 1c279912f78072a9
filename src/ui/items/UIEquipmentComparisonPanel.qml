pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Items

// The comparison screen: the piece at the top, then every hero with what each wears of its kind; with
// equipping allowed a tap on a hero's row puts the piece on that hero.
Sheet {
    id: root

    property ComparisonState panel: null

    title: root.panel && root.panel.allowEquipping ? "Who wears it?" : "Compare"
    closeButton: root.panel ? root.panel.closeButton : null
    visible: !!panel && panel.active
    opacity: panel ? panel.screen.group.alpha : 0

    EquipmentRow {
        id: piece
        anchors.top: root.heading.bottom
        width: parent.width
        height: 92
        node: root.panel ? root.panel.itemCard : null
    }
    Item {
        id: options
        anchors.top: piece.bottom
        anchors.topMargin: 4
        width: parent.width
        height: Theme.touch
        Caption {
            x: Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            quiet: true
            text: root.panel && root.panel.allowEquipping ? "Tap a hero to equip" : "Worn by your heroes"
        }
        Switch {
            anchors.right: parent.right
            anchors.rightMargin: Theme.pad
            width: 150
            text: "Reverse"
            toggle: root.panel ? root.panel.reverseOrderToggle : null
        }
    }
    ItemList {
        anchors.top: options.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.pad
        width: parent.width
        clip: true
        list: root.panel ? root.panel.inventory : null
        emptyText: "None of your heroes wears a piece of this kind."
    }
}
