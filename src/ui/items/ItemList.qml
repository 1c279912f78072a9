import QtQuick
import Zv.Kit
import Zv.Shell
import Zv.Items

// An item list: its pooled rows in a scrolling area, or, when nothing passes the filters, the reason.
Item {
    id: root

    property InventoryListState list: null
    property string emptyText: "Nothing here passes these filters."

    InfiniteScroll {
        anchors.fill: parent
        list: root.list ? root.list.list : null
        row: Component {
            EquipmentRow {}
        }
    }
    Caption {
        visible: !!root.list && root.list.empty
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.pad
        text: root.emptyText
        quiet: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
