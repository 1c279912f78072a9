import QtQuick
import Zv.Kit

// A currency on the top bar: its picture and its count in a rounded pill.
Rectangle {
    id: root

    property string icon: ""
    property color topColor: Theme.gold
    property color bottomColor: Theme.goldBottom
    property string text: ""
    property LabelState label: null
    signal clicked()

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 30
    radius: height / 2
    color: Theme.cardBottom
    border.color: Theme.cardEdge
    border.width: 1
    scale: area.pressed ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            topColor: root.topColor
            bottomColor: root.bottomColor
        }
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            label: root.label
            text: root.label ? root.label.styledText : root.text
            font.pixelSize: Theme.textNormal
            font.weight: Font.DemiBold
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -(Theme.touch - root.height) / 2
        onClicked: root.clicked()
    }
}
