import QtQuick
import Zv.Kit
import Zv.Roster

// The instant rest of one hero: for gold, for a rest ticket or for watching an advert.
Dialog {
    id: root

    property InstantRestHeroState popup: null

    visible: !!popup && popup.active
    opacity: popup ? popup.screen.group.alpha : 0
    title: popup ? popup.heroName.text : ""
    cardHeight: 250
    closeButton: root.popup ? root.popup.closeButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.gap
        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            quiet: true
            text: "End this hero's rest now."
        }
        MainButton {
            objectName: "goldButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 220
            text: "Rest now"
            button: root.popup ? root.popup.goldButton : null
            price: root.popup ? root.popup.goldCost : null
        }
        QuietButton {
            objectName: "ticketButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 220
            text: "Use a rest ticket"
            button: root.popup ? root.popup.ticketButton : null
        }
        QuietButton {
            objectName: "advertButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 220
            text: "Watch an advert"
            button: root.popup ? root.popup.advertButton : null
        }
    }
}
