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
            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Icon { width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter; name: "two-coins"; topColor: Theme.gold; bottomColor: Theme.goldBottom }
                Caption { label: root.popup ? root.popup.restGoldText : null; font.weight: Font.Bold }
            }
        }
        QuietButton {
            objectName: "restTicketButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 240
            text: "Use tickets and load"
            button: root.popup ? root.popup.restTicketButton : null
            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                spacing: 3
                Icon { width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter; name: "ticket"; topColor: Theme.gem; bottomColor: Theme.progress }
                Caption { label: root.popup ? root.popup.restTicketText : null; font.weight: Font.Bold }
            }
        }
    }
}
