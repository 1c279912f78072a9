import QtQuick
import Zv.Kit

// The one main action of a screen, in gold. Bind `button` to a screen's ButtonState, or listen to
// `clicked`. A press-and-hold action (hold to fight) binds `pointer` instead: presses go to it, and the
// button shows pressed for as long as it is held. A button that costs something binds `price` (and the
// currency's `priceIcon` and colours when it is not gold, or the screen's `pricePicture`): the price sits
// at the right end in its own chip.
Item {
    id: root

    property string text: ""
    property ButtonState button: null
    property PointerState pointer: null
    property bool interactable: !button || button.interactable
    property bool gold: true
    // Small buttons set in a row take a smaller text.
    property int textSize: Theme.textLarge
    property LabelState price: null
    property string priceIcon: "two-coins"
    property color priceTop: Theme.gold
    property color priceBottom: Theme.goldBottom
    property PictureState pricePicture: null
    // Room kept free at the left end for a picture the view lays there (a timer's hourglass).
    property real leadingRoom: 0
    readonly property bool pressed: area.pressed || (!!pointer && pointer.pressed)
    // A screen's main action, in gold: what an overlay that points the way keeps its text off (a
    // secondary one it covers before a name).
    readonly property bool keepInSight: gold
    signal clicked()

    readonly property real priceRoom: tag.active ? tag.width + 6 : 0
    implicitWidth: Math.max(160, caption.implicitWidth + priceRoom + 2 * Theme.pad + 16)
    implicitHeight: Theme.touch + 4
    visible: (!button || button.shown) && (!pointer || pointer.shown)

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        opacity: root.interactable ? 1 : 0.45
        border.width: Theme.edge
        border.color: root.gold ? Theme.goldEdge : Theme.cardEdge
        gradient: Gradient {
            GradientStop { position: 0; color: root.gold ? Theme.goldTop : Theme.quietTop }
            GradientStop { position: 1; color: root.gold ? Theme.goldBottom : Theme.quietBottom }
        }
        scale: root.pressed ? 0.96 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.bar
            opacity: root.pressed ? 0.2 : 0
        }

        Text {
            id: caption
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: (root.leadingRoom - root.priceRoom) / 2
            width: Math.min(implicitWidth, parent.width - 12 - root.priceRoom - root.leadingRoom)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.text
            textFormat: Text.PlainText
            color: root.gold ? Theme.darkText : Theme.text
            font.family: Theme.textFont
            font.pixelSize: root.textSize
            font.weight: Font.DemiBold
        }
    }
    // Beside the face rather than on it, so that a price too high to pay still reads in full on a
    // greyed button; it follows the face's press. Made only while there is a price to show: most
    // buttons have none, and a screen holds many buttons.
    Loader {
        id: tag
        active: !!root.price && root.price.shown && root.price.text !== ""
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        transform: Scale {
            origin.x: root.width / 2 - tag.x
            origin.y: root.height / 2 - tag.y
            xScale: face.scale
            yScale: face.scale
        }
        sourceComponent: PriceTag {}
    }
    Binding { target: tag.item; property: "label"; value: root.price }
    Binding { target: tag.item; property: "picture"; value: root.pricePicture }
    Binding { target: tag.item; property: "icon"; value: root.priceIcon }
    Binding { target: tag.item; property: "iconTop"; value: root.priceTop }
    Binding { target: tag.item; property: "iconBottom"; value: root.priceBottom }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.interactable
        onClicked: {
            if (root.button)
                root.button.click()
            root.clicked()
        }
    }
    HoldArea {
        anchors.fill: parent
        pointer: root.pointer
        enabled: root.interactable && !!root.pointer && root.pointer.shown
    }
}
