pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell

// The guild hall: a drawn room at night that fills as the guild grows. A window with the moon, a hearth
// with its fire, shelves, a table and chests; the guild's level and experience on a plaque; fireflies
// in the air. Props that bob and shake arrive with more heroes, the map and the cat with more areas,
// the quest banner with daily quests; the quest board, the codex's lectern and the door to the other
// guilds lead to their screens. The table leads to the roster, the hero's chair to the first hero's
// page, the chest to the store and, once the map is wide enough, the portal to the map.
Item {
    id: root

    property InterfaceRoot ui: null
    property GuildHallState hall: null
    readonly property int level: ui ? Number(ui.guildExpBig.levelText.text) : 1
    readonly property real floorY: Math.round(height * 0.62)
    // The wall is hung from the floor line up, so a taller window gives a higher ceiling, not a wall
    // whose pictures drift away from the hearth.
    readonly property real beamY: Math.max(Theme.topBarHeight + 96, floorY - 298)

    // A prop that bobs and shakes as its state moves it, plays its sparks and takes the tap.
    component HoverProp: Item {
        id: prop

        required property HoverState hover
        property alias name: picture.name
        property alias topColor: picture.topColor
        property alias bottomColor: picture.bottomColor
        // A chain up to the beam, for the props that hang.
        property real chain: 0

        visible: !!hover && hover.activeInHierarchy
        transform: Translate { x: prop.hover ? prop.hover.x : 0; y: prop.hover ? prop.hover.y : 0 }

        Rectangle {
            visible: prop.chain > 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            width: 2
            height: prop.chain
            color: Theme.beamEdge
        }
        Icon {
            id: picture
            anchors.fill: parent
            shadow: true
        }
        ParticleLayer {
            anchors.centerIn: parent
            emitter: prop.hover ? prop.hover.particles : null
            iconSize: 6
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            onPressed: prop.hover.pointerDown()
        }
    }

    // A paper pinned to the wall that rustles when tapped.
    component Paper: Item {
        id: paper

        required property ParticleTriggerState trigger
        property alias name: sheet.name
        property real tilt: 0

        width: 36
        height: 36
        Icon {
            id: sheet
            anchors.fill: parent
            rotation: paper.tilt
            topColor: Theme.text
            bottomColor: Theme.quietText
            shadow: true
            Behavior on rotation { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1
            width: 5
            height: 5
            radius: 3
            color: Theme.badge
        }
        Repeater {
            model: paper.trigger ? paper.trigger.particles : []
            delegate: ParticleLayer {
                required property var modelData
                anchors.centerIn: parent
                emitter: modelData
                iconSize: 4
            }
        }
        // A finger-sized target, 44 by 44; the row's spacing keeps neighbours' targets apart.
        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            onPressed: {
                paper.trigger.pointerDown()
                sheet.rotation = paper.tilt + (Math.random() < 0.5 ? -9 : 9)
            }
            onReleased: sheet.rotation = paper.tilt
            onCanceled: sheet.rotation = paper.tilt
        }
    }

    // A small sign that names what a prop leads to.
    component Sign: Rectangle {
        property alias text: words.text

        width: words.implicitWidth + 14
        height: 18
        radius: 4
        color: Theme.woodDark
        border.color: Theme.beamEdge
        border.width: 1
        Caption {
            id: words
            anchors.centerIn: parent
            color: Theme.title
            font.pixelSize: Theme.textSmall
        }
    }

    anchors.fill: parent
    visible: !!ui && ui.guildTabNode.activeInHierarchy

    // The wall and its beams.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.floorY
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.wallTop }
            GradientStop { position: 1; color: Theme.wallBottom }
        }
    }
    Repeater {
        model: 4
        delegate: Rectangle {
            required property int index
            x: 18 + index * (root.width - 36 - 14) / 3
            y: Theme.topBarHeight
            width: 14
            height: root.floorY - Theme.topBarHeight
            color: Theme.beam
            border.color: Theme.beamEdge
            border.width: 1
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        y: root.beamY
        height: 12
        color: Theme.beam
        border.color: Theme.beamEdge
        border.width: 1
    }

    // The floor of planks.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        y: root.floorY
        height: root.height - root.floorY
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.floorTop }
            GradientStop { position: 1; color: Theme.floorBottom }
        }
        Repeater {
            model: 7
            delegate: Rectangle {
                required property int index
                y: 10 + index * index * 6
                width: parent.width
                height: 2
                color: Theme.plank
            }
        }
    }

    // The window, with the moon and the night outside.
    Rectangle {
        id: window
        x: 24
        y: root.beamY + 28
        width: 80
        height: 92
        radius: 40
        border.color: Theme.beam
        border.width: 6
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 1; color: Theme.farHillTop }
        }
        Rectangle {
            x: 46
            y: 16
            width: 20
            height: 20
            radius: 10
            color: Theme.moonlight
            opacity: 0.9
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 6
            width: 5
            height: parent.height - 12
            color: Theme.beam
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 6
            width: parent.width - 12
            height: 5
            color: Theme.beam
        }
    }

    // The carpet: it sparkles where it is tapped, and every fifth tap brings the cat to look.
    Rectangle {
        id: rug
        objectName: "hallCarpet"
        x: 96
        y: root.floorY + 96
        width: root.width - 96 - 116
        height: 76
        radius: 38
        color: Theme.rug
        border.color: Theme.rugEdge
        border.width: 3
        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            radius: height / 2
            color: "transparent"
            border.color: Theme.rugEdge
            border.width: 1
            opacity: 0.6
        }
        MouseArea {
            anchors.fill: parent
            enabled: !!root.hall
            onPressed: mouse => {
                const at = mapToItem(root, mouse.x, mouse.y)
                root.hall.carpet.pointerDown(at.x, at.y)
            }
        }
    }

    // The hearth: its glow breathing on the wall, and the fire.
    Item {
        id: hearth
        x: root.width - 166
        y: root.floorY - 124
        width: 140
        height: 132

        // A soft glow that fades out towards its rim, kept inside the room's right wall.
        Canvas {
            id: glow
            anchors.centerIn: parent
            width: 180
            height: 170
            onPaint: {
                const ctx = glow.getContext("2d")
                ctx.reset()
                const cx = glow.width / 2
                const cy = glow.height / 2
                const fill = ctx.createRadialGradient(cx, cy, 0, cx, cy, Math.min(cx, cy))
                fill.addColorStop(0, Theme.glowHeart)
                fill.addColorStop(0.5, Theme.glow)
                fill.addColorStop(1, Theme.glowRim)
                ctx.fillStyle = fill
                ctx.fillRect(0, 0, glow.width, glow.height)
            }
            // Two breaths each time the hall comes into view, then it rests: a still hall draws nothing.
            SequentialAnimation on opacity {
                running: glow.visible
                loops: 2
                NumberAnimation { from: 1; to: 0.55; duration: Theme.calm / 2; easing.type: Easing.InOutSine }
                NumberAnimation { from: 0.55; to: 1; duration: Theme.calm / 2; easing.type: Easing.InOutSine }
            }
        }
        Icon {
            anchors.fill: parent
            name: "fireplace"
            topColor: Theme.fireTop
            bottomColor: Theme.fireBottom
            shadow: true
        }
        ParticleLayer {
            x: hearth.width / 2
            y: hearth.height - 48
            emitter: root.ui ? root.ui.hearthSparks : null
            iconSize: 5
        }
    }

    // The library corner: the shelf, and the codex on its lectern once the guild has grown.
    Icon {
        x: 20
        y: root.floorY - 92
        width: 92
        height: 92
        name: "bookshelf"
        topColor: Theme.woodLight
        bottomColor: Theme.woodDark
        shadow: true
    }
    Item {
        id: lectern
        visible: !!root.hall && root.hall.codex.shown
        x: 14
        y: root.floorY + 4
        width: 64
        height: 84
        scale: codexArea.pressed ? 0.94 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 10
            height: 44
            color: Theme.woodDark
            border.color: Theme.beamEdge
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 40
            height: 8
            radius: 3
            color: Theme.woodDark
            border.color: Theme.beamEdge
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 56
            height: 44
            name: "open-book"
            topColor: Theme.title
            bottomColor: Theme.goldBottom
            shadow: true
        }
        Sign {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: -4
            text: "Codex"
        }
        PressArea {
            id: codexArea
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            button: root.hall ? root.hall.codex : null
        }
    }

    // The door to the guild's other save slots.
    Item {
        id: door
        visible: !!root.hall && root.hall.saveSlots.shown
        x: 152
        y: root.floorY - 86
        width: 56
        height: 86
        scale: doorArea.pressed ? 0.95 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        // An arched door of planks with iron bands and a ring.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            anchors.bottomMargin: 0
            radius: 30
            color: Theme.stoneDark
        }
        Rectangle {
            id: leaf
            anchors.fill: parent
            radius: 28
            color: Theme.woodDark
            border.color: Theme.beamEdge
            border.width: 2
            clip: true
            Repeater {
                model: 3
                delegate: Rectangle {
                    required property int index
                    x: (index + 1) * leaf.width / 4
                    width: 2
                    height: leaf.height
                    color: Theme.beamEdge
                }
            }
            Repeater {
                model: 2
                delegate: Rectangle {
                    required property int index
                    y: 26 + index * 36
                    width: leaf.width
                    height: 5
                    color: Theme.stone
                }
            }
        }
        Rectangle {
            x: parent.width - 18
            y: parent.height / 2
            width: 10
            height: 10
            radius: 5
            color: "transparent"
            border.color: Theme.gold
            border.width: 2
        }
        Sign {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 6
            text: "Guilds"
        }
        PressArea {
            id: doorArea
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            button: root.hall ? root.hall.saveSlots : null
        }
    }

    Icon {
        x: 114
        y: root.floorY - 44
        width: 30
        height: 44
        name: "candle-holder"
        topColor: Theme.fireTop
        bottomColor: Theme.goldBottom
    }
    Icon {
        x: 286
        y: root.beamY + 140
        width: 56
        height: 44
        name: "trophies-shelf"
        topColor: Theme.gold
        bottomColor: Theme.goldBottom
        visible: root.level >= 8
    }

    // The map of the lands explored, pinned up once the third area is open.
    Icon {
        visible: !!root.hall && root.hall.mapDecoration.shown
        x: 160
        y: root.beamY + 102
        width: 76
        height: 62
        rotation: -4
        name: "treasure-map"
        topColor: Theme.text
        bottomColor: Theme.woodLight
        shadow: true
    }

    // Three papers pinned under the window.
    Row {
        x: 26
        y: window.y + window.height + 6
        spacing: 8
        Paper { trigger: root.hall ? root.hall.paper1 : null; objectName: "hallPaper1"; name: "wanted-reward"; tilt: -6 }
        Paper { trigger: root.hall ? root.hall.paper2 : null; name: "scroll-unfurled"; tilt: 3 }
        Paper { trigger: root.hall ? root.hall.paper3 : null; name: "folded-paper"; tilt: -2 }
    }

    Icon {
        id: table
        x: 132
        y: root.floorY + 6
        width: 96
        height: 72
        name: "round-table"
        topColor: Theme.woodLight
        bottomColor: Theme.woodDark
        shadow: true
        MouseArea {
            anchors.fill: parent
            enabled: !!root.ui && root.ui.rosterTableButton.interactable
            cursorShape: Qt.PointingHandCursor
            onClicked: root.ui.rosterTableButton.click()
        }
    }
    Icon {
        x: table.x + table.width + 2
        y: root.floorY + 52
        width: 24
        height: 24
        name: "beer-stein"
        topColor: Theme.gold
        bottomColor: Theme.goldBottom
        visible: root.level >= 2
    }
    Icon {
        id: chair
        x: 86
        y: root.floorY + 20
        width: 44
        height: 58
        name: "wooden-chair"
        topColor: Theme.woodLight
        bottomColor: Theme.woodDark
        visible: root.level >= 2
        MouseArea {
            anchors.fill: parent
            enabled: !!root.ui && root.ui.heroChairButton.interactable
            cursorShape: Qt.PointingHandCursor
            onClicked: root.ui.heroChairButton.click()
        }
    }
    Icon {
        x: root.width - 64
        y: root.floorY + 14
        width: 52
        height: 52
        name: "barrel"
        topColor: Theme.woodLight
        bottomColor: Theme.woodDark
        shadow: true
    }
    Icon {
        id: chest
        x: 14
        y: root.floorY + 110
        width: 72
        height: 60
        name: "open-treasure-chest"
        topColor: Theme.gold
        bottomColor: Theme.goldBottom
        shadow: true
        visible: root.level >= 10
        MouseArea {
            anchors.fill: parent
            enabled: !!root.ui && root.ui.storeChestButton.interactable
            cursorShape: Qt.PointingHandCursor
            onClicked: root.ui.storeChestButton.click()
        }
    }

    // The quest board: one paper for each daily quest waiting, pinned where it fell. It opens the
    // daily quests.
    Rectangle {
        id: board
        x: root.width - 166
        y: root.beamY + 28
        width: 140
        height: 96
        radius: 4
        color: Theme.woodDark
        border.color: Theme.beamEdge
        border.width: 4
        scale: boardArea.pressed ? 0.96 : 1
        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        Repeater {
            model: root.ui ? root.ui.questPapers : []
            delegate: Icon {
                required property var modelData
                required property int index
                x: 8 + (index % 3) * 42 + (index >= 3 ? 21 : 0)
                y: index < 3 ? 6 : 46
                width: 40
                height: 42
                rotation: (index * 37 % 17) - 8
                visible: modelData.shown
                picture: modelData
                shadow: true
            }
        }
        Sign {
            visible: boardArea.enabled
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: -6
            text: "Daily quests"
        }
        PressArea {
            id: boardArea
            anchors.fill: parent
            enabled: !!root.hall && root.hall.questButton.shown
            cursorShape: Qt.PointingHandCursor
            button: root.hall ? root.hall.questButton : null
        }
    }

    // The quest banner, hung while daily quests wait.
    HoverProp {
        hover: root.hall ? root.hall.questBanner : null
        x: 154
        y: root.beamY + 12
        width: 42
        height: 80
        chain: 4
        name: "vertical-banner"
        topColor: Theme.badge
        bottomColor: Theme.goldBottom
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 24
            height: 24
            name: "scroll-unfurled"
            topColor: Theme.title
            bottomColor: Theme.goldTop
        }
    }

    // Props that arrive with the heroes: a lantern and a bird cage hanging from the beam, then a
    // crystal ball and a spell book floating over the shelf.
    HoverProp {
        hover: root.hall ? root.hall.prop1 : null
        objectName: "hallLantern"
        x: 203
        y: root.beamY + 30
        width: 30
        height: 46
        chain: 18
        name: "lantern-flame"
        topColor: Theme.fireTop
        bottomColor: Theme.goldBottom
    }
    HoverProp {
        hover: root.hall ? root.hall.prop2 : null
        x: 110
        y: root.beamY + 24
        width: 38
        height: 48
        chain: 12
        name: "bird-cage"
        topColor: Theme.gold
        bottomColor: Theme.goldBottom
    }
    HoverProp {
        hover: root.hall ? root.hall.prop3 : null
        x: 22
        y: root.floorY - 126
        width: 44
        height: 44
        name: "crystal-ball"
        topColor: Theme.gem
        bottomColor: Theme.progress
    }
    HoverProp {
        hover: root.hall ? root.hall.prop4 : null
        x: 70
        y: root.floorY - 128
        width: 46
        height: 42
        name: "spell-book"
        topColor: Theme.eternal
        bottomColor: Theme.progress
    }

    // The cat, once the fifth area is open: it sits by the hearth, yawns when tapped and looks round
    // when the carpet is tapped often enough.
    Item {
        id: cat
        readonly property KittyCatState state: root.hall ? root.hall.cat : null
        visible: !!state && state.activeInHierarchy
        x: root.width - 142
        y: root.floorY + 30
        width: 52
        height: 52
        Icon {
            anchors.fill: parent
            name: "cat"
            topColor: Theme.quietText
            bottomColor: Theme.stoneDark
            shadow: true
            transformOrigin: Item.Bottom
            scale: cat.state ? cat.state.pose.scale : 1
            rotation: cat.state ? cat.state.pose.rotation : 0
            transform: Translate { x: cat.state ? cat.state.pose.x : 0; y: cat.state ? cat.state.pose.y : 0 }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 2
            width: bubbleWords.implicitWidth + 14
            height: 20
            radius: 10
            color: Theme.cardTop
            border.color: Theme.cardEdge
            opacity: cat.state ? cat.state.bubble.opacity : 0
            Caption {
                id: bubbleWords
                anchors.centerIn: parent
                label: cat.state ? cat.state.bubbleText : null
                font.pixelSize: Theme.textSmall
            }
        }
        PressArea {
            anchors.fill: parent
            anchors.margins: -4
            button: cat.state ? cat.state.button : null
        }
    }

    // The portal to the map, once more than four areas are open.
    Item {
        id: portal
        MouseArea {
            anchors.fill: parent
            enabled: !!root.ui && root.ui.mapPortalButton.interactable
            cursorShape: Qt.PointingHandCursor
            onClicked: root.ui.mapPortalButton.click()
        }
        visible: !!root.ui && root.ui.mapPortal.shown
        x: root.width - 106
        y: root.floorY + 96
        width: 84
        height: 84
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.glow
        }
        Icon {
            anchors.fill: parent
            anchors.margins: 6
            name: "magic-portal"
            topColor: Theme.gem
            bottomColor: Theme.progress
        }
    }

    // Sparkles where the carpet was tapped.
    ParticleLayer {
        x: root.hall ? root.hall.carpet.particlesAt.x : 0
        y: root.hall ? root.hall.carpet.particlesAt.y : 0
        emitter: root.hall ? root.hall.carpet.particles : null
        iconSize: 6
    }

    // Fireflies drifting through the room.
    ParticleLayer {
        x: root.width / 2
        y: root.floorY - 80
        emitter: root.ui ? root.ui.fireflies : null
        iconSize: 5
    }

    // The guild's plaque: its level and experience.
    Card {
        x: Theme.pad
        y: Theme.topBarHeight + Theme.gap
        width: root.width - 2 * Theme.pad
        height: 78

        Caption {
            id: name
            anchors.left: parent.left
            anchors.top: parent.top
            heading: true
            text: "Guild Hall"
        }
        Caption {
            anchors.right: parent.right
            anchors.verticalCenter: name.verticalCenter
            quiet: true
            text: "Level " + root.level
        }
        Bar {
            id: bar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 18
            height: Theme.barHeight
            value: root.ui ? root.ui.guildExpBig.slider.value : 0
            fill: Theme.goldTop
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: bar.bottom
            anchors.topMargin: 1
            label: root.ui ? root.ui.guildExpBig.expText : null
            quiet: true
            font.pixelSize: Theme.textSmall
        }
    }
}
