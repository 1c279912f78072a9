import QtQuick
import Zv.Kit
import Zv.Shell
import Zv.Hero

// A popup of the hero screens: its title and text, and, when it asks for something, its confirm button
// (with a price, or the get-gems button in its place while gems are short). One that is not `modal`
// leaves the screen around it live and sits at `cardY` from the top, where that is set.
Item {
    id: root

    property HeroPagePopupState popup: null
    property string confirmText: ""
    property LabelState price: null
    property GetGemsButtonState getGems: null
    property alias modal: dialog.modal
    property alias cardY: dialog.cardY
    readonly property alias cardHeight: dialog.cardHeight
    default property alias extra: more.data

    anchors.fill: parent
    visible: !!popup && popup.activeInHierarchy
    opacity: popup ? popup.screen.group.alpha : 0

    Dialog {
        id: dialog
        title: root.popup ? root.popup.title.text : ""
        cardHeight: Math.min(root.height - 2 * Theme.touch, content.implicitHeight + Theme.touch + 2 * Theme.pad)
        closeButton: root.popup ? root.popup.close : null

        Column {
            id: content
            width: parent.width
            spacing: Theme.pad
            Caption {
                width: parent.width
                visible: text !== ""
                label: root.popup ? root.popup.text : null
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                lineHeight: 1.15
            }
            Item {
                id: more
                width: parent.width
                height: childrenRect.height
                visible: children.length > 0
            }
            Item {
                visible: root.confirmText !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: buy.implicitWidth
                height: buy.implicitHeight
                MainButton {
                    id: buy
                    implicitWidth: 200
                    text: root.confirmText
                    button: root.popup ? root.popup.confirm : null
                    Caption {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        font.weight: Font.Bold
                        label: root.price
                        visible: !!root.price
                    }
                }
                UIGetGemsButton {
                    anchors.fill: buy
                    getGems: root.getGems
                }
            }
        }
    }
}
