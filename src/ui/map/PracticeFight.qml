import QtQuick
import Zv.Kit
import Zv.Map

// The practice panel: practice fights, once unlocked for gems, with heroes that take no harm when
// the player wishes.
Item {
    id: root

    property PracticeFightState practice: null

    anchors.fill: parent
    visible: !!practice && practice.active
    opacity: practice ? practice.screen.group.alpha : 0

    Dialog {
        title: "Practice"
        cardHeight: 270
        closeButton: root.practice ? root.practice.closeButton : null
        Column {
            y: Theme.gap
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.pad
            Caption {
                width: parent.width
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                quiet: true
                text: "Practice fights bring no rewards and leave no wounds. Try a team before it counts."
            }
            Switch {
                toggle: root.practice ? root.practice.invincibleToggle : null
                text: "Heroes cannot fall"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Icon {
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !!root.practice && root.practice.gemImage.shown
                    name: "cut-diamond"
                    topColor: Theme.gem
                    bottomColor: Theme.progress
                }
                Caption { label: root.practice ? root.practice.costText : null }
            }
            MainButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Unlock practice"
                button: root.practice ? root.practice.unlockButton : null
            }
            MainButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Choose a team"
                button: root.practice ? root.practice.setupButton : null
            }
        }
    }
}
