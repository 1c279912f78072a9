import QtQuick
import Zv.Kit
import Zv.Roster

// The popup that introduces a stat met for the first time: its icon with a glow, its name, what it
// does and Continue, which shows the next stat met or closes.
Item {
    id: root

    property NewStatState panel: null

    anchors.fill: parent
    visible: !!panel && panel.active
    opacity: panel ? panel.screen.group.alpha : 0

    Dialog {
        title: "New stat"
        cardHeight: Math.min(root.height - 2 * Theme.touch, content.implicitHeight + Theme.touch + 2 * Theme.pad)
        closable: false

        Column {
            id: content
            width: parent.width
            spacing: Theme.gap
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 80
                Rectangle {
                    id: glow
                    anchors.centerIn: parent
                    width: 80
                    height: 80
                    radius: 40
                    color: Theme.goldTop
                    opacity: 0.18
                    SequentialAnimation on scale {
                        running: root.visible
                        loops: Animation.Infinite
                        NumberAnimation { from: 0.9; to: 1.1; duration: Theme.calm / 2; easing.type: Easing.InOutSine }
                        NumberAnimation { from: 1.1; to: 0.9; duration: Theme.calm / 2; easing.type: Easing.InOutSine }
                    }
                }
                Icon {
                    anchors.centerIn: parent
                    picture: root.panel ? root.panel.stat.image : null
                    width: 60
                    height: 60
                    shadow: true
                }
            }
            Caption {
                width: parent.width
                heading: true
                label: root.panel ? root.panel.stat.statName : null
                horizontalAlignment: Text.AlignHCenter
            }
            Caption {
                id: body
                width: parent.width
                label: root.panel ? root.panel.stat.text : null
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.15
            }
            Item { width: 1; height: Theme.gap }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.pad
                Caption {
                    anchors.verticalCenter: parent.verticalCenter
                    label: root.panel ? root.panel.counter : null
                    quiet: true
                }
                MainButton {
                    objectName: "continue"
                    text: "Continue"
                    button: root.panel ? root.panel.next : null
                }
            }
        }
    }
}
