pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit

// The bottom bar of tab buttons. `tabs` lists {icon, label, button}, the button being the tab's
// ButtonState, pressed with the tab when given; `states` gives each tab's state by the
// tab button's numbers (0 enabled, 1 disabled, 2 selected) and `badges` its count.
Rectangle {
    id: root

    property var tabs: []
    property var states: []
    property var badges: []
    // Optional: the badge's text by tab (a count of ten or more reads "..."), and a pulse scale by tab.
    property var badgeTexts: []
    property var scales: []
    signal tabClicked(int index)

    implicitHeight: Theme.tabBarHeight
    color: Theme.bar

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: Theme.barEdge
    }

    Row {
        anchors.fill: parent
        Repeater {
            model: root.tabs
            delegate: Item {
                id: tab
                required property var modelData
                required property int index
                objectName: "tab" + index
                readonly property int tabState: root.states.length > index ? root.states[index] : 0
                readonly property bool selected: tabState === 2
                readonly property bool disabled: tabState === 1
                width: root.width / Math.max(1, root.tabs.length)
                height: root.height

                Rectangle {
                    anchors.fill: parent
                    visible: tab.selected
                    color: Theme.selectedTab
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: 3
                        color: Theme.goldTop
                    }
                }
                Icon {
                    id: picture
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 7
                    width: 28
                    height: 28
                    name: tab.modelData.icon
                    topColor: tab.selected ? Theme.goldTop : Theme.text
                    bottomColor: tab.selected ? Theme.goldBottom : Theme.quietText
                    grey: tab.disabled
                    scale: (area.pressed ? 0.88 : 1) * (root.scales.length > tab.index ? root.scales[tab.index] : 1)
                }
                Badge {
                    anchors.left: picture.right
                    anchors.leftMargin: -8
                    anchors.top: picture.top
                    anchors.topMargin: -4
                    count: root.badges.length > tab.index ? root.badges[tab.index] : 0
                    text: root.badgeTexts.length > tab.index ? root.badgeTexts[tab.index] : (count > 0 ? String(count) : "")
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    text: tab.modelData.label
                    textFormat: Text.PlainText
                    color: tab.selected ? Theme.title : tab.disabled ? Theme.disabled : Theme.quietText
                    font.family: Theme.textFont
                    font.pixelSize: Theme.textSmall + 1
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    enabled: !tab.disabled
                    onClicked: {
                        if (tab.modelData.button)
                            tab.modelData.button.click()
                        root.tabClicked(tab.index)
                    }
                }
            }
        }
    }
}
