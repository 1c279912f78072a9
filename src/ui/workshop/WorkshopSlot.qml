import QtQuick
import Zv.Kit
import Zv.Roster
import Zv.Workshop

// One job slot: the item over a fill that rises with the job's progress, the progress or "DONE" below
// it, a sparkle while the job is boosted, and the padlock with the price while the slot is locked.
Item {
    id: root

    property WorkshopSlotState slot: null

    implicitWidth: Theme.tile + 10
    implicitHeight: Theme.tile + 30

    Rectangle {
        id: square
        width: Theme.tile
        height: Theme.tile
        anchors.horizontalCenter: parent.horizontalCenter
        radius: Theme.tileRadius
        color: Theme.well
        border.width: Theme.edge
        border.color: root.slot && root.slot.paid ? Theme.gem : Theme.cardEdge
    }
    Rectangle {
        // The fill, from the bottom up.
        anchors.bottom: square.bottom
        anchors.horizontalCenter: square.horizontalCenter
        width: square.width - 4
        height: Math.max(0, (square.height - 4) * (root.slot ? root.slot.fillAmount : 0))
        anchors.bottomMargin: 2
        radius: Theme.tileRadius - 2
        color: root.slot && root.slot.timerImage.grey ? Theme.gain : Theme.progress
        opacity: 0.25
        visible: !!root.slot && !!root.slot.itemIcon.shown && root.slot.timerObject.shown
    }
    UIItemIcon {
        anchors.fill: square
        icon: root.slot
        visible: !!root.slot && root.slot.activeInHierarchy && root.slot.itemIcon.shown && !root.slot.lockImage.shown
    }
    Icon {
        // A free slot: the anvil, waiting for a job.
        anchors.centerIn: square
        width: 30
        height: 30
        visible: !!root.slot && !root.slot.itemIcon.shown && !root.slot.lockImage.shown
        name: "anvil"
        topColor: Theme.quietText
        bottomColor: Theme.disabled
        opacity: 0.6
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
    Column {
        anchors.centerIn: square
        visible: !!root.slot && root.slot.lockImage.shown
        spacing: 2
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 26
            height: 26
            name: "padlock"
            topColor: Theme.quietText
            bottomColor: Theme.disabled
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            Icon {
                width: 14
                height: 14
                anchors.verticalCenter: parent.verticalCenter
                picture: root.slot ? root.slot.costImage : null
                visible: !!root.slot && root.slot.costImage.shown
            }
            Caption {
                label: root.slot ? root.slot.costText : null
                font.pixelSize: Theme.textSmall
            }
        }
    }
    Caption {
        anchors.top: square.bottom
        anchors.topMargin: 3
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !!root.slot && root.slot.timerObject.shown
        label: root.slot ? root.slot.timerText : null
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
    }
    MouseArea {
        anchors.fill: square
        visible: !!root.slot && root.slot.lockImage.shown
        onClicked: root.slot.button.click()
    }
}
