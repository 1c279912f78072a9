import QtQuick
import Zv.Kit
import Zv.Map

// A saved team's hero is resting: rest the team at once, for gold or for rest tickets, and load it.
Dialog {
    id: root

    property RestAndLoadState popup: null

    visible: !!popup && popup.active
    opacity: popup ? popup.screen.group.alpha : 0
    title: "Rest and load"
    cardHeight: 250
    closeButton: root.popup ? root.popup.closeButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.gap + 2
        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            quiet: true
            label: root.popup ? root.popup.description : null
        }
        MainButton {
            objectName: "restGoldButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 240
            text: "Rest and load"
            button: root.popup ? root.popup.restGoldButton : null
            price: root.popup ? root.popup.restGoldText : null
        }
        QuietButton {
            objectName: "restTicketButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 240
            text: "Use tickets and load"
            button: root.popup ? root.popup.restTicketButton : null
            price: root.popup ? root.popup.restTicketText : null
            priceIcon: "ticket"
            priceTop: Theme.gem
            priceBottom: Theme.progress
        }
    }
}
