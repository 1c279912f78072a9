import QtQuick
import Zv.Kit
import Zv.Meta

// The Store tab in the main scene: the page between the top bar and the tab bar.
Item {
    id: root

    property StorePageState page: null

    anchors.fill: parent

    UIStorePanel {
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        anchors.bottomMargin: Theme.tabBarHeight
        page: root.page
    }
}
