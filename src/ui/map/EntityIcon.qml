import QtQuick
import Zv.Kit
import Zv.Map

// A portrait slot: the combatant's portrait on a hero or enemy ground, a border that shows the
// highlight, a red mark or a lock, a plus when an open place is empty, and the health bar under it.
// A tap goes to the slot's button, which the slot ignores while locked.
Item {
    id: root

    property EntityIconState slot: null
    property bool showBar: true

    // The authored ground and frame, or the side's own colours where none is authored.
    readonly property bool authoredGround: !!slot && slot.background.icon !== ""
    readonly property color groundTop: authoredGround ? slot.background.top : slot && slot.isEnemy ? Theme.enemyTop : Theme.heroTop
    readonly property color groundBottom: authoredGround ? slot.background.bottom : slot && slot.isEnemy ? Theme.enemyBottom : Theme.heroBottom
    readonly property color edge: !slot ? Theme.cardEdge : slot.border.icon !== "" ? slot.border.bottom
                                  : slot.red ? Theme.loss : slot.highlighted ? Theme.goldEdge : Theme.cardEdge

    implicitWidth: Theme.tile + 6
    implicitHeight: Theme.tile + 6 + (showBar ? Theme.barHeight + 4 : 0)
    visible: !!slot && slot.active

    Rectangle {
        id: frame

        width: parent.width
        height: width
        radius: Theme.tileRadius
        scale: area.pressed && !root.slot.locked ? 0.94 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        // The slot's ground, the hero's or the enemy's; a locked slot shows its lock on a dark well.
        gradient: Gradient {
            GradientStop {
                position: 0
                color: !root.slot || root.slot.locked ? Theme.well : root.groundTop
            }
            GradientStop {
                position: 1
                color: !root.slot || root.slot.locked ? Theme.well : root.groundBottom
            }
        }
        // The frame: plain, highlighted or marked red.
        border.width: root.slot && root.slot.red ? 4 : root.slot && root.slot.highlighted ? 3 : 2
        border.color: !root.slot ? Theme.cardEdge : root.slot.locked ? Theme.barEdge : root.edge
        Behavior on border.color { ColorAnimation { duration: Theme.quick } }

        Icon {
            anchors.fill: parent
            anchors.margins: parent.width * 0.12
            picture: root.slot ? root.slot.entityIcon : null
            visible: !!root.slot && root.slot.entityIcon.shown
            shadow: true
        }
        Text {
            anchors.centerIn: parent
            visible: !!root.slot && root.slot.plusImage.shown
            text: "+"
            textFormat: Text.PlainText
            color: Theme.quietText
            font.family: Theme.textFont
            font.pixelSize: Theme.titleSize + 6
        }
        // Marked red: the place a described skill would hit, washed red under a sight.
        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.border.width
            radius: parent.radius - parent.border.width
            visible: !!root.slot && root.slot.red
            color: Qt.alpha(Theme.loss, 0.35)
            Icon {
                anchors.fill: parent
                anchors.margins: 2
                opacity: 0.9
                name: "crosshair"
                topColor: Theme.loss
                bottomColor: Theme.badge
            }
        }
        Icon {
            anchors.centerIn: parent
            width: parent.width * 0.4
            height: width
            visible: !!root.slot && root.slot.locked && root.slot.background.shown
            picture: root.slot ? root.slot.background : null
        }
    }
    Bar {
        visible: root.showBar && !!root.slot && root.slot.healthBar.slider.shown && root.slot.entityIcon.shown
        anchors.top: frame.bottom
        anchors.topMargin: 4
        width: frame.width
        value: root.slot ? root.slot.healthBar.slider.value : 0
        trail: root.slot ? root.slot.healthBar.trailing : 0
        fill: Theme.healthFill(root.slot ? root.slot.healthBar : null)
    }
    PressArea {
        id: area
        anchors.fill: frame
        enabled: !!root.slot && !root.slot.locked
        button: root.slot ? root.slot.button : null
    }
}
