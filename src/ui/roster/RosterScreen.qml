import QtQuick
import Zv.Kit
import Zv.Roster

// The roster tab in the main scene: the page between the top bar and the tab bar.
Item {
    id: root

    property RosterPageState page: null

    anchors.fill: parent

    UIAdventurerRosterPage {
        anchors.fill: parent
        anchors.topMargin: Theme.topBarHeight
        anchors.bottomMargin: Theme.tabBarHeight
        page: root.page
    }
}
