pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell

// A recycling list: the pooled row views of an InfiniteScrollState, each drawn by the owner's `row`
// component at its place in the content. The row component gets its pooled node as `node`.
Item {
    id: root

    property InfiniteScrollState list: null
    property Component row: null

    ScrollArea {
        id: area

        anchors.fill: parent
        scroll: root.list ? root.list.scroll : null
        contentWidth: width
        contentHeight: root.list ? root.list.contentHeight : 0

        Repeater {
            model: root.list ? root.list.rows : []

            delegate: Item {
                id: slot

                required property ScrollRowState modelData

                width: root.width
                y: -modelData.position
                height: modelData.height
                visible: modelData.node.active

                Loader {
                    id: view

                    anchors.fill: parent
                    sourceComponent: root.row
                }
                Binding {
                    target: view.item
                    property: "node"
                    value: slot.modelData.node
                }
            }
        }
    }
}
