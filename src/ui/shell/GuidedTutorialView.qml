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
        root.controls = scene ? pressables(scene) : []
        root.tabBarShown = !!scene && !!find(scene, "tabBar")
        root.handSide = pickHandSide()
        root.place()
    }
    // The control lies under a popup's shade.
    property bool covered: false

    // The tab bar shows: the card keeps above it. Screens that hide it (a hero's page, a fight's
    // set-up) leave the card the whole height, down to their plain lists of stats.
    property bool tabBarShown: true

    // The controls a player may press on the view that holds the ringed control and on the views over
    // it (the views under it are hidden or shaded; while a popup covers the control, on every view), as rectangles in the
    // overlay with a weight: a screen's action buttons weigh far more than the other controls, so the
    // card covers them last; a heading (a name in the title font) weighs more than a control, since
    // it says whose page or card the step talks about; pictures the size of a tile weigh less, other
    // texts a little, so that where there is room the card covers nothing, and else it covers lines
    // of figures before names, pictures and slots.
    // Whatever takes presses is a mouse area; one that spans much of the screen is a backdrop or a
    // blocker, not a control.
    property var controls: []
    function pressables(scene) {
        let home = scene
        if (target && !covered) {
            const mine = []
            for (let i = root; i; i = i.parent)
                mine.push(i)
            for (let i = target; i && i.parent; i = i.parent) {
                if (mine.indexOf(i.parent) >= 0) {
                    home = i
                    break
                }
            }
        }
        const out = []
        const most = width * height / 3
        const walk = item => {
            if (!item || !item.visible || item.opacity <= 0 || item === root)
                return
            // `solid`: what the pointer must not lie on (a control, even one not taking presses now,
            // or a heading).
            if ("acceptedButtons" in item && item.width > 0 && item.height > 0 && item.width * item.height < most)
                out.push({ rect: item.mapToItem(root, 0, 0, item.width, item.height), solid: true,
                           weight: item.enabled && !!item.parent && item.parent.keepInSight === true ? 1000 : 1 })
            else if ("topColor" in item && "shadow" in item && item.width >= 24 && item.height >= 24
                    && item.width * item.height < most)
                // A picture the size of a tile (a rune, a portrait), not a stat's glyph.
                out.push({ rect: item.mapToItem(root, 0, 0, item.width, item.height), solid: true, weight: 0.3 })
            else if ("textFormat" in item && item.text !== "" && item.width > 0) {
                // Where the text is drawn, not the whole width laid out for it.
                const w = Math.min(item.width, item.contentWidth)
                const x = item.horizontalAlignment === Text.AlignHCenter ? (item.width - w) / 2
                        : item.horizontalAlignment === Text.AlignRight ? item.width - w : 0
                const heading = item.font.family === Theme.titleFont
                out.push({ rect: item.mapToItem(root, x, 0, w, Math.min(item.height, item.contentHeight)),
                           solid: heading, weight: heading ? 4 : 0.05 })
            }
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(home)
        // Views drawn over that one (a popup without a shade, such as a skill's card opened from the
        // ringed control) are read too: the card must not hide what just opened.
        if (home !== scene && home.parent) {
            const views = home.parent.children
            for (let i = 0; i < views.length; ++i) {
                if (views[i] !== home && over(views[i], home))
                    walk(views[i])
            }
        }
        return out
    }
    // Where the pointer stands by the ringed control: below it in the upper half of the screen and
    // above it in the lower half, unless another control lies there (the next slot of a grid, the
    // first piece of a row), when it takes the other side or, failing that, a side beside it.
    property string handSide: "below"
    function pickHandSide() {
        const size = 34, room = 12
        const cx = spot.x + spot.width / 2, cy = spot.y + spot.height / 2
        const places = {
            below: Qt.rect(cx - size / 2, spot.y + spot.height + 6, size, size + room),
            above: Qt.rect(cx - size / 2, spot.y - 6 - size - room, size, size + room),
            right: Qt.rect(spot.x + spot.width + 6, cy - size / 2, size + room, size),
            left: Qt.rect(spot.x - 6 - size - room, cy - size / 2, size + room, size)
        }
        const first = spot.y - 6 < height / 2 ? "below" : "above"
        const order = [first, first === "below" ? "above" : "below", "right", "left"]
        // How much of what is drawn there the pointer would lie on; off the screen is worst.
        const blocked = side => {
            const r = places[side]
            if (r.x < 0 || r.y < Theme.topBarHeight || r.x + r.width > width || r.y + r.height > height)
                return Infinity
            let sum = 0
            for (const c of controls) {
                if (!c.solid)
                    continue
                const w = Math.min(r.x + r.width, c.rect.x + c.rect.width) - Math.max(r.x, c.rect.x)
                const h = Math.min(r.y + r.height, c.rect.y + c.rect.height) - Math.max(r.y, c.rect.y)
                // The ringed control itself, and what holds it, are no obstacle.
                const holds = c.rect.x <= spot.x + 1 && c.rect.y <= spot.y + 1
                        && c.rect.x + c.rect.width >= spot.x + spot.width - 1
                        && c.rect.y + c.rect.height >= spot.y + spot.height - 1
                if (w > 0 && h > 0 && !holds)
                    sum += w * h
            }
            return sum
        }
        let best = first
        let least = Infinity
        for (const side of order) {
            const b = blocked(side)
            if (b < least) {
                best = side
                least = b
            }
        }
        return best
    }

    // The card's height on the canvas, between the bars, that covers the least of the controls (and
    // hides a control whole rather than cut it) and never the ringed control or its pointer; among equals, the place nearest to the usual one (at
    // the bottom for a control in the upper half, else just over the pointer). The card stays where it
    // is while no better place opens, so it does not hop between places of the same worth.
    // Where a row of things taller than the card stands under it (a grid of slots), no height clears
    // them: the card may then reach down a little further, `cardGrow`, to end where the row ends and
    // hide it whole.
    property real cardY: height - card.height - Theme.tabBarHeight - Theme.gap
    property real cardGrow: 0
    function place() {
        const h = card.naturalHeight
        const top = Theme.topBarHeight + Theme.gap
        const floor = height - (tabBarShown ? Theme.tabBarHeight : 0) - Theme.gap
        const bottom = floor - h
        if (bottom <= top) {
            cardY = top
            cardGrow = 0
            return
        }
        const ringed = !!target && !covered
        const upper = ringed && spot.y + spot.height / 2 < height / 2
        const reach = hand.height + 12
        const guardTop = spot.y - 6 - (handSide === "above" ? reach : 0) - Theme.gap
        const guardBottom = spot.y + spot.height + 6 + (handSide === "below" ? reach : 0) + Theme.gap
        const usual = !ringed || upper ? bottom : Math.max(top, guardTop - h)
        // How far the card at `y` reaches down past its own height to end below a solid thing its
        // lower edge would cut: at most a touch target's height, and never onto the bars.
        const grow = y => {
            let more = 0
            for (const c of controls) {
                const end = c.rect.y + c.rect.height
                if (c.solid && c.rect.y + Theme.gap < y + h && end - 0.5 > y + h)
                    more = Math.max(more, end - y - h)
            }
            return more <= Theme.touch && y + h + more <= floor ? more : 0
        }
        const cost = (y, extra) => {
            const bottomEdge = y + h + extra
            if (ringed && y < guardBottom && bottomEdge > guardTop)
                return Infinity
            let sum = 0
            for (const c of controls) {
                const over = Math.min(bottomEdge, c.rect.y + c.rect.height) - Math.max(y, c.rect.y)
                if (over <= 0)
                    continue
                // A control, heading or picture the card cuts reads as broken and its uncovered half
                // still invites a press that lands on the card: it costs more than one hidden whole.
                // Lying on the outer gap of a touch target, where nothing of it is drawn, is no cut.
                const cut = c.solid && over > Theme.gap && over < c.rect.height - 0.5
                sum += (cut ? 1.5 * c.rect.height : over) * c.rect.width * c.weight
            }
            return sum
        }
        // The cheaper of the card at its own height and the card reaching down to end a row.
        const best = y => {
            const plain = cost(y, 0)
            const more = grow(y)
            const longer = more > 0 ? cost(y, more) : Infinity
            return longer < plain ? { y: y, extra: more, cost: longer } : { y: y, extra: 0, cost: plain }
        }
        let found = null
        for (let y = top; y <= bottom + 0.5; y += 2) {
            const at = best(Math.min(y, bottom))
            if (!found || at.cost < found.cost
                    || (at.cost === found.cost && Math.abs(at.y - usual) < Math.abs(found.y - usual)))
                found = at
        }
        if (!found || found.cost === Infinity) {
            cardY = usual
            cardGrow = 0
            return
        }
        const kept = best(Math.max(top, Math.min(bottom, cardY)))
        const chosen = kept.cost > found.cost ? found : kept
        cardY = chosen.y
        cardGrow = chosen.extra
    }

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
        // The arrow points down as drawn; it is turned toward the ring from its side.
        Icon {
            id: hand
            readonly property string side: root.handSide
            x: side === "right" ? parent.width + 4 + bob
                    : side === "left" ? -width - 4 - bob : (parent.width - width) / 2
            y: side === "below" ? parent.height + 4 + bob
                    : side === "above" ? -height - 4 - bob : (parent.height - height) / 2
            width: 34
            height: 34
            rotation: side === "below" ? 180 : side === "right" ? 90 : side === "left" ? -90 : 0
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

    // The text, kept clear of the ringed control and of what else the player may press (see place()).
    // Like the ring, it waits while a popup covers the control: the popup is read first, whole.
    Card {
        id: card
        objectName: "guideCard"
        visible: !root.covered
        x: Theme.pad
        width: root.width - 2 * Theme.pad
        readonly property real naturalHeight: body.implicitHeight + heading.implicitHeight + 2 * Theme.pad
                                              + Theme.gap / 2
        height: naturalHeight + root.cardGrow
        y: root.cardY
        onNaturalHeightChanged: root.place()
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
