import QtQuick
import Zv.Kit
import Zv.Roster

// The popup that explains one stat: a large icon, the name as the title and the description.
Item {
    id: root

    property StatDescriptionState panel: null

    anchors.fill: parent
    visible: !!panel && panel.active
    opacity: panel ? panel.screen.group.alpha : 0

    Dialog {
        id: dialog
        title: root.panel ? root.panel.field.statName.text : ""
        cardHeight: Math.min(root.height - 2 * Theme.touch, content.implicitHeight + Theme.touch + 2 * Theme.pad)
        closeButton: root.panel ? root.panel.close : null

        Column {
            id: content
            width: parent.width
            spacing: Theme.pad
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                picture: root.panel ? root.panel.field.image : null
                width: 64
                height: 64
                shadow: true
            }
            Caption {
                id: body
                width: parent.width
                label: root.panel ? root.panel.field.text : null
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.15
            }
        }
    }
}
