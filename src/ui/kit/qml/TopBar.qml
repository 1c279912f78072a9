import QtQuick
import Zv.Kit

// The bar over every tab: the guild's level and experience, gold and gems, help and options.
Rectangle {
    id: root

    property int level: 1
    property real experience: 0
    property LabelState gold: null
    property LabelState gems: null
    property string goldText: ""
    property string gemsText: ""
    property bool showOptions: true
    signal goldClicked()
    signal gemsClicked()
    signal helpClicked()
    signal optionsClicked()

    implicitHeight: Theme.topBarHeight
    color: Theme.bar

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.barEdge
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Rectangle {
            width: 30
            height: 30
            radius: 15
            color: Theme.cardBottom
            border.color: Theme.goldTop
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: root.level
                textFormat: Text.PlainText
                color: Theme.title
                font.family: Theme.numberFont
                font.pixelSize: Theme.textNormal
                font.weight: Font.Bold
            }
        }
        Bar {
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 7
            value: root.experience
            fill: Theme.goldTop
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        CurrencyPill {
            anchors.verticalCenter: parent.verticalCenter
            icon: "two-coins"
            label: root.gold
            text: root.goldText
            onClicked: root.goldClicked()
        }
        CurrencyPill {
            anchors.verticalCenter: parent.verticalCenter
            icon: "cut-diamond"
            topColor: Theme.gem
            bottomColor: Theme.progress
            label: root.gems
            text: root.gemsText
            onClicked: root.gemsClicked()
        }
        IconButton {
            name: "help"
            onClicked: root.helpClicked()
        }
        IconButton {
            visible: root.showOptions
            name: "cog"
            onClicked: root.optionsClicked()
        }
    }
}
