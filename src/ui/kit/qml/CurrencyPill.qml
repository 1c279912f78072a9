import QtQuick
import Zv.Kit

// A currency on the top bar: its picture and its count in a rounded pill, and a small tag on its lower
// edge with a picture and a word of its own (what an advert would bring, or when the next one comes).
Rectangle {
    id: root

    // The currency's picture: a screen's picture when given, else the icon of that name.
    property PictureState currency: null
    property string icon: ""
    property color topColor: Theme.gold
    property color bottomColor: Theme.goldBottom
    property string text: ""
    property LabelState label: null
    // The count abbreviated (147K), shown instead of `label` while `compact` is set.
    property LabelState shortLabel: null
    property bool compact: false
    // The width the pill takes with its count in full, whatever it shows now.
    readonly property real fullWidth: picture.width + row.spacing + fullCount.advanceWidth + 20
    property PictureState noteIcon: null
    property LabelState note: null
    signal clicked()

    implicitWidth: row.implicitWidth + (compact ? 12 : 20)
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
            id: picture
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            picture: root.currency
            name: root.currency ? "" : root.icon
            topColor: root.topColor
            bottomColor: root.bottomColor
        }
        Caption {
            id: count
            readonly property LabelState current: root.compact && root.shortLabel ? root.shortLabel : root.label
            anchors.verticalCenter: parent.verticalCenter
            label: current
            text: current ? current.styledText : root.text
            font.pixelSize: Theme.textNormal
            font.weight: Font.DemiBold
        }
    }
    TextMetrics {
        id: fullCount
        font: count.font
        text: root.label ? root.label.text : root.text
    }
    Rectangle {
        visible: !!root.note && root.note.shown && root.note.text !== ""
        anchors.right: parent.right
        anchors.rightMargin: -2
        anchors.top: parent.bottom
        anchors.topMargin: -7
        width: tag.implicitWidth + 8
        height: 16
        radius: height / 2
        color: Theme.bar
        border.color: Theme.cardEdge
        border.width: 1
        Row {
            id: tag
            anchors.centerIn: parent
            spacing: 2
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 11
                picture: root.noteIcon
                topColor: root.topColor
                bottomColor: root.bottomColor
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                label: root.note
                quiet: true
                font.pixelSize: Theme.textSmall
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -(Theme.touch - root.height) / 2
        onClicked: root.clicked()
    }
}
