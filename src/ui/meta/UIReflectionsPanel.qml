pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Meta

// The hidden reflection tools: each kind's difficulty count in the slot, and buttons that move it.
Item {
    id: root

    property ReflectionsPanelState panel: null

    anchors.fill: parent
    visible: !!panel && panel.activeInHierarchy
    opacity: panel ? panel.screen.group.alpha : 0

    component Step: QuietButton {
        implicitWidth: (parent.width - 5 * 4) / 6
        implicitHeight: Theme.touch
        textSize: Theme.textNormal
    }

    Dialog {
        title: "Reflection tools"
        cardHeight: 84 + levels.count * 84
        closeButton: root.panel ? root.panel.closeButton : null

        Column {
            id: rows
            anchors.fill: parent
            spacing: Theme.gap
            Repeater {
                id: levels
                model: root.panel ? root.panel.levels : []
                delegate: Column {
                    id: level
                    required property ReflectionLevelsState modelData
                    // Not the parent's: a row being made or given back has none for a moment.
                    width: rows.width
                    spacing: 4
                    Row {
                        width: parent.width
                        spacing: Theme.gap
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            name: "mirror-mirror"
                            topColor: Theme.eternal
                            bottomColor: Theme.progress
                        }
                        Caption {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width / 2 - 24
                            text: level.modelData.kind
                            font.weight: Font.DemiBold
                        }
                        Caption {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width / 2 - Theme.gap * 2
                            horizontalAlignment: Text.AlignRight
                            quiet: true
                            label: level.modelData.text
                        }
                    }
                    Row {
                        width: parent.width
                        spacing: 4
                        Step { text: "-10"; button: level.modelData.minus10 }
                        Step { text: "-5"; button: level.modelData.minus5 }
                        Step { text: "-1"; button: level.modelData.minus1 }
                        Step { text: "+1"; button: level.modelData.plus1 }
                        Step { text: "+5"; button: level.modelData.plus5 }
                        Step { text: "+10"; button: level.modelData.plus10 }
                    }
                }
            }
        }
    }
}
