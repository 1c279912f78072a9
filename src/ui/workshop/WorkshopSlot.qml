import QtQuick
import Zv.Kit
import Zv.Roster
import Zv.Workshop

// One job slot on its card: the item with the job's progress bar and text under it, a glowing frame
// while the job is boosted, or the padlock with its price while the slot is locked.
Rectangle {
    id: root

    property WorkshopSlotState slot: null
    readonly property bool locked: !!slot && slot.lockImage.shown
    readonly property bool holding: !!slot && slot.itemIcon.shown && !locked

    implicitWidth: 86
    implicitHeight: 100
    radius: Theme.radius
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.cardTop }
        GradientStop { position: 1; color: Theme.cardBottom }
    }
    border.width: Theme.edge
    border.color: root.slot && root.slot.paid ? Theme.gem : Theme.cardEdge

    Rectangle {
        id: square
        width: Theme.tile
        height: Theme.tile
        anchors.horizontalCenter: parent.horizontalCenter
        y: 7
        radius: Theme.tileRadius
        color: Theme.well
        visible: !root.holding
    }
    UIItemIcon {
        anchors.fill: square
        icon: root.slot
        visible: root.holding
    }
    // The job's progress as a light rising over the square, in the tint of the item's rarity.
    Rectangle {
        visible: root.holding && root.slot.timerObject.shown && root.slot.whiteFill.shown && height > 0
        anchors.left: square.left
        anchors.right: square.right
        anchors.bottom: square.bottom
        height: square.height * Math.max(0, Math.min(1, root.slot ? root.slot.fillAmount : 0))
        radius: Theme.tileRadius
        color: root.slot ? root.slot.whiteFill.top : "transparent"
        opacity: 0.22
    }
    Icon {
        // A free slot: the anvil, waiting for a job.
        anchors.centerIn: square
        width: 30
        height: 30
        visible: !!root.slot && !root.holding && !root.locked
        name: "anvil"
        topColor: Theme.quietText
        bottomColor: Theme.disabled
        opacity: 0.6
    }
    Icon {
        anchors.centerIn: square
        width: 32
        height: 32
        visible: root.locked
        name: "padlock"
        topColor: Theme.text
        bottomColor: Theme.quietText
    }
    Rectangle {
        anchors.fill: square
        anchors.margins: -3
        radius: Theme.tileRadius + 3
        color: "transparent"
        border.width: 2
        border.color: Theme.gold
        visible: !!root.slot && root.slot.boostedParticles.shown
        SequentialAnimation on opacity {
            running: !!root.slot && root.slot.boostedParticles.shown
            loops: Animation.Infinite
            NumberAnimation { from: 0.3; to: 1; duration: 700 }
            NumberAnimation { from: 1; to: 0.3; duration: 700 }
        }
    }

    Bar {
        id: progress
        anchors.top: square.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: square.width
        height: 6
        visible: !!root.slot && root.slot.timerObject.shown
        value: root.slot ? root.slot.fillAmount : 0
        trail: value
        fill: root.slot && root.slot.timerImage.grey ? Theme.gain : Theme.stamina
    }
    Caption {
        anchors.top: progress.bottom
        anchors.topMargin: 1
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !!root.slot && root.slot.timerObject.shown
        label: root.slot ? root.slot.timerText : null
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
    }
    Row {
        anchors.top: square.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 3
        visible: root.locked
        Icon {
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            picture: root.slot ? root.slot.costImage : null
        }
        Caption {
            label: root.slot ? root.slot.costText : null
            color: root.slot && root.slot.affordable ? Theme.gain : Theme.loss
            font.pixelSize: Theme.textNormal
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.slot.button.click()
    }
}
