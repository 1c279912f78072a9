import QtQuick
import Zv.Kit
import Zv.Shell

// A guided overlay: the step's text on a card and a pulsing ring around the control to press, found
// among the drawn views by its object name. The overlay takes no tap of its own but "Skip": every
// press goes through to the real screen under it.
Item {
    id: root

    property GuidedTutorialState tutorial: null
    readonly property GuidedStepState step: tutorial ? tutorial.current : null
    // The control the step points at, while it is drawn.
    property Item target: null
    property rect spot: Qt.rect(0, 0, 0, 0)

    anchors.fill: parent
    visible: !!step && step.activeInHierarchy
    opacity: step ? step.screen.group.alpha : 0

    // The first drawn item of that name under `item`, depth first.
    function find(item, name) {
        if (!item || !item.visible || item.opacity <= 0 || item === root)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    // Every drawn item of that name under `item`.
    function findAll(item, name, out) {
        if (!item || !item.visible || item.opacity <= 0 || item === root)
            return
        if (item.objectName === name)
            out.push(item)
        for (let i = 0; i < item.children.length; ++i)
            findAll(item.children[i], name, out)
    }
    // Whether `a` is drawn over `b`: where their lines of parents part, the later of the two children
    // (by z, then by their order) is on top. An item is never over what it holds.
    function over(a, b) {
        const line = item => {
            const out = []
            for (let i = item; i; i = i.parent)
                out.unshift(i)
            return out
        }
        const la = line(a), lb = line(b)
        let n = 0
        while (n < la.length && n < lb.length && la[n] === lb[n])
            ++n
        if (n === 0 || n === la.length || n === lb.length)
            return false
        const x = la[n], y = lb[n]
        if (x.z !== y.z)
            return x.z > y.z
        const kids = la[n - 1].children
        let ix = -1, iy = -1
        for (let i = 0; i < kids.length; ++i) {
            if (kids[i] === x) ix = i
            if (kids[i] === y) iy = i
        }
        return ix > iy
    }
    function locate() {
        const name = targetName
        const scene = Window.window ? Window.window.contentItem : null
        target = name !== "" && scene ? find(scene, name) : null
        spot = target ? target.mapToItem(root, 0, 0, target.width, target.height) : Qt.rect(0, 0, 0, 0)
        // A popup opened over the control hides it under its shade: the ring waits until it closes.
        let shaded = false
        if (target) {
            const shades = []
            findAll(scene, "popupShade", shades)
            shaded = shades.some(shade => over(shade, target))
        }
        root.covered = shaded
    }
    // The control lies under a popup's shade.
    property bool covered: false

    // A new step, or a step pointing elsewhere, is looked up at once.
    readonly property string targetName: step ? step.target : ""
    onTargetNameChanged: locate()
    // Controls move with their screens' clips and lists: look again while the overlay shows.
    Timer {
        interval: 100
        repeat: true
        running: root.visible
        triggeredOnStart: true
        onTriggered: root.locate()
    }

    // The ring around the control, and a pointer above or below it.
    Item {
        id: ring
        objectName: "guideRing"
        visible: !!root.target && !root.covered
        x: root.spot.x - 6
        y: root.spot.y - 6
        width: root.spot.width + 12
        height: root.spot.height + 12

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius + 4
            color: "transparent"
            border.color: Theme.goldEdge
            border.width: 3
            SequentialAnimation on opacity {
                running: ring.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.35; duration: 700; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 0.35; to: 1; duration: 700; easing.type: Easing.InOutQuad }
            }
        }
        Icon {
            id: hand
            readonly property bool below: ring.y < root.height / 2
            anchors.horizontalCenter: parent.horizontalCenter
            y: below ? parent.height + 4 + bob : -height - 4 - bob
            width: 34
            height: 34
            rotation: below ? 180 : 0
            name: "plain-arrow"
            topColor: Theme.goldEdge
            bottomColor: Theme.goldTop
            property real bob
            SequentialAnimation on bob {
                running: ring.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 8; duration: 500; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 8; to: 0; duration: 500; easing.type: Easing.InOutQuad }
            }
        }
    }

    // The text, kept clear of the control: at the bottom when the control is in the upper half, else
    // just over the pointer, so that what the player arranged above stays in sight.
    Card {
        id: card
        readonly property bool atBottom: !root.target || root.spot.y + root.spot.height / 2 < root.height / 2
        x: Theme.pad
        width: root.width - 2 * Theme.pad
        height: body.implicitHeight + heading.implicitHeight + 2 * Theme.pad + Theme.gap
        y: atBottom ? root.height - height - Theme.tabBarHeight - Theme.gap
                    : Math.max(Theme.topBarHeight + Theme.gap, ring.y - hand.height - 12 - Theme.gap - height)
        edgeColor: Theme.goldEdge

        Caption {
            id: heading
            anchors.left: parent.left
            anchors.right: skip.left
            anchors.rightMargin: Theme.gap
            font.family: Theme.titleFont
            font.pixelSize: Theme.textLarge
            color: Theme.title
            label: root.tutorial ? root.tutorial.title : null
        }
        Caption {
            id: body
            anchors.top: heading.bottom
            anchors.topMargin: Theme.gap / 2
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            label: root.step ? root.step.text : null
        }
        QuietButton {
            id: skip
            objectName: "guideSkip"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: -4
            implicitWidth: 72
            implicitHeight: 30
            text: "Skip"
            button: root.tutorial ? root.tutorial.skip : null
        }
    }
}
