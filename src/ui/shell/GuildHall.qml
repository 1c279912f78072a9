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
// The larger pieces are drawn in the Hall*.qml beside this file; here they are placed, in the order
// they stack from the wall to the plaque.
Item {
    id: root

    property InterfaceRoot ui: null
    property GuildHallState hall: null
    readonly property int level: ui ? Number(ui.guildExpBig.levelText.text) : 1
    readonly property real floorY: Math.round(height * 0.62)
    // The wall is hung from the floor line up, so a taller window gives a higher ceiling, not a wall
    // whose pictures drift away from the hearth.
    readonly property real beamY: Math.max(Theme.topBarHeight + 96, floorY - 298)

    anchors.fill: parent
    visible: !!ui && ui.guildTabNode.activeInHierarchy

    // The wall, the floor and the window.
    HallRoom {
        id: room
        anchors.fill: parent
        floorY: root.floorY
        beamY: root.beamY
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
    HallHearth {
        x: root.width - 166
        y: root.floorY - 124
        sparks: root.ui ? root.ui.hearthSparks : null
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
    HallLectern {
        x: 14
        y: root.floorY + 4
        button: root.hall ? root.hall.codex : null
    }

    // The door to the guild's other save slots.
    HallDoor {
        x: 152
        y: root.floorY - 86
        button: root.hall ? root.hall.saveSlots : null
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
        y: room.sillY + 6
        spacing: 8
        HallPaper { trigger: root.hall ? root.hall.paper1 : null; objectName: "hallPaper1"; name: "wanted-reward"; tilt: -6 }
        HallPaper { trigger: root.hall ? root.hall.paper2 : null; name: "scroll-unfurled"; tilt: 3 }
        HallPaper { trigger: root.hall ? root.hall.paper3 : null; name: "folded-paper"; tilt: -2 }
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
    HallQuestBoard {
        x: root.width - 166
        y: root.beamY + 28
        papers: root.ui ? root.ui.questPapers : []
        button: root.hall ? root.hall.questButton : null
    }

    // The quest banner, hung while daily quests wait.
    HallHoverProp {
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
    HallHoverProp {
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
    HallHoverProp {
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
    HallHoverProp {
        hover: root.hall ? root.hall.prop3 : null
        x: 22
        y: root.floorY - 126
        width: 44
        height: 44
        name: "crystal-ball"
        topColor: Theme.gem
        bottomColor: Theme.progress
    }
    HallHoverProp {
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
    HallCat {
        x: root.width - 142
        y: root.floorY + 30
        cat: root.hall ? root.hall.cat : null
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
    HallPlaque {
        x: Theme.pad
        y: Theme.topBarHeight + Theme.gap
        width: root.width - 2 * Theme.pad
        ui: root.ui
        level: root.level
    }
}
