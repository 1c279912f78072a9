pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Workshop

// Collects every finished craft and upgrade and starts its next upgrade: what that costs in gold and
// materials.
Dialog {
    id: root

    property RepeatAllState popup: null

    visible: !!popup && popup.activeInHierarchy
    opacity: popup ? popup.screen.group.alpha : 0
    title: "Upgrade all again"
    cardHeight: 330
    closeButton: root.popup ? root.popup.closeButton : null

    Column {
        anchors.fill: parent
        spacing: Theme.gap
        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            quiet: true
            text: "Collect every finished job and upgrade each piece once more."
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Icon {
                width: 22
                height: 22
                anchors.verticalCenter: parent.verticalCenter
                name: "two-coins"
                topColor: Theme.goldTop
                bottomColor: Theme.goldBottom
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                label: root.popup ? root.popup.goldCost : null
                font.pixelSize: Theme.textLarge
            }
        }
        Flow {
            width: parent.width
            spacing: 4
            Repeater {
                model: root.popup ? root.popup.ingredients : []
                IngredientLine {
                    required property IngredientLineState modelData
                    line: modelData
                }
            }
        }
        MainButton {
            objectName: "confirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: 180
            text: "Upgrade all"
            button: root.popup ? root.popup.confirmButton : null
        }
    }
}
