pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Meta

// The store page: a heading and the three upgrade cards, centred in the room a taller window gives.
Item {
    id: root

    property StorePageState page: null

    visible: !!page && page.activeInHierarchy
    opacity: page ? page.screen.group.alpha : 0

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        MouseArea { anchors.fill: parent }
    }

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.gap, (parent.height - height) / 2)
        width: parent.width - 2 * Theme.pad
        spacing: Theme.gap

        Caption {
            width: parent.width
            height: Theme.touch
            heading: true
            horizontalAlignment: Text.AlignHCenter
            text: "Upgrades"
        }
        Caption {
            width: parent.width
            quiet: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.textSmall
            text: "Bought once, kept in every guild."
        }
        UIStoreCard { width: parent.width; card: root.page ? root.page.questSpeed : null; name: "Quest Speed"; objectName: "questSpeedCard" }
        UIStoreCard {
            width: parent.width
            card: root.page ? root.page.empower : null
            name: "Empower"
            about: "Each level lets a fight be empowered once more: stronger foes, more gold, items and experience."
            objectName: "empowerCard"
        }
        UIStoreCard { width: parent.width; card: root.page ? root.page.rest : null; name: "Rest"; objectName: "restCard" }
    }
}
