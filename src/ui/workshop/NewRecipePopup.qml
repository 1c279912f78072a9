pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Roster
import Zv.Workshop

// Recipes found during play: one picture per recipe, each opening its item's card.
Item {
    id: root

    property NewRecipeState popup: null

    anchors.fill: parent
    visible: !!popup && popup.activeInHierarchy
    opacity: popup ? popup.screen.group.alpha : 0

    Dialog {
        title: "New Recipes"
        cardHeight: body.implicitHeight + Theme.touch + 3 * Theme.pad
        closeButton: root.popup ? root.popup.closeButton : null

        Column {
            id: body
            width: parent.width
            spacing: Theme.pad
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                quiet: true
                text: "The workshop can craft these now."
            }
            Flow {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 6 * (Theme.tile + Theme.gap))
                spacing: Theme.gap
                Repeater {
                    model: root.popup ? root.popup.itemIcons : []
                    delegate: UIItemIcon {
                        required property ItemIconState modelData
                        icon: modelData
                        visible: modelData.active
                    }
                }
            }
            MainButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.6
                text: "Continue"
                button: root.popup ? root.popup.closeButton : null
            }
        }
    }
}
