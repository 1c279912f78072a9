import QtQuick
import Zv.Kit
import Zv.Map

// One skill of the enemy looked at: its picture in the frame of its place in the row, lit while it is
// described, and the turn it is used on in the corner. While the targeting preview runs, the frame
// pulses in the preview's colour and the square grows a little.
Item {
    id: root

    property FightSkillIconState skill: null
    readonly property bool pulsing: !!skill && skill.scale !== 1

    implicitWidth: 46
    implicitHeight: 46
    visible: !!skill && skill.activeInHierarchy && skill.iconImage.shown

    // The authored frames are plain squares: the frame's second colour is the edge, lit when selected.
    readonly property color edge: skill && skill.borderImage.icon.length > 0 ? skill.borderImage.bottom
                                                                                : Theme.cardEdge

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.tileRadius
        scale: (root.skill ? root.skill.scale : 1) * (area.pressed ? 0.94 : 1)
        color: Qt.tint(Theme.well, Qt.alpha(root.edge, 0.3))
        border.width: root.pulsing || (root.skill && root.skill.selected) ? 3 : 2
        border.color: root.pulsing ? root.skill.borderColor : root.edge

        Icon {
            anchors.fill: parent
            anchors.margins: parent.width * 0.15
            picture: root.skill ? root.skill.iconImage : null
            shadow: true
        }
        Rectangle {
            visible: !!root.skill && root.skill.turn > 0
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -4
            width: 16
            height: 16
            radius: 8
            color: Theme.bar
            border.color: root.edge
            Text {
                anchors.centerIn: parent
                text: root.skill ? root.skill.turn : ""
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.textFont
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
            }
        }
    }
    PressArea {
        id: area
        anchors.fill: parent
        enabled: !!root.skill && root.skill.button.interactable
        button: root.skill ? root.skill.button : null
    }
}
