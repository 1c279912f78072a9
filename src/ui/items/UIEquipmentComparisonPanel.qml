pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Items

// The comparison screen: the piece at the top, then every hero with what each wears of its kind; with
// equipping allowed a tap on a hero's row puts the piece on that hero.
Item {
    id: root

    property ComparisonState panel: null

    anchors.fill: parent
    visible: !!panel && panel.active
    opacity: panel ? panel.screen.group.alpha : 0

    Rectangle {
        objectName: "popupShade"
        anchors.fill: parent
        color: Theme.shade
        MouseArea { anchors.fill: parent }
    }

    Card {
        id: sheet
        x: Theme.gap
        y: Theme.topBarHeight + Theme.gap
        width: parent.width - 2 * Theme.gap
        height: parent.height - y - Theme.tabBarHeight - Theme.gap
        padding: 0

        MouseArea { anchors.fill: parent }

        Caption {
            id: heading
            heading: true
            x: Theme.pad
            y: Theme.gap
            width: parent.width - 2 * Theme.pad - closer.width
            height: Theme.touch
            text: root.panel && root.panel.allowEquipping ? "Who wears it?" : "Compare"
        }
        IconButton {
            id: closer
            objectName: "close"
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: heading.verticalCenter
            name: "cancel"
            button: root.panel ? root.panel.closeButton : null
        }
        EquipmentRow {
            id: piece
            anchors.top: heading.bottom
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
}
