import QtQuick
import Zv.Kit
import Zv.Roster

// A hero has come to the guild: their picture and name, one after the other.
Dialog {
    id: root

    property NewHeroState popup: null

    visible: !!popup && popup.active
    opacity: popup ? popup.screen.group.alpha : 0
    title: "A new hero arrives"
    cardHeight: 300
    closeButton: root.popup ? root.popup.continueButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.gap
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            picture: root.popup ? root.popup.heroPortraitImage : null
            shadow: true
        }
        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            heading: true
            label: root.popup ? root.popup.heroNameField : null
        }
        MainButton {
            objectName: "continue"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Continue"
            button: root.popup ? root.popup.continueButton : null
        }
    }
}
