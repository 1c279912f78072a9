pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell

// The guild hall: a drawn room at night that fills with props as the guild grows. A window with the
// moon, a hearth with its fire, banners, a table, shelves and chests; the guild's level and experience
// on a plaque; fireflies in the air; and, once the map is wide enough, the portal to it. The table leads
// to the roster, the hero's chair to the first hero's page, the chest to the store.
Item {
    id: root

    property InterfaceRoot ui: null
    readonly property int level: ui ? Number(ui.guildExpBig.levelText.text) : 1
    readonly property real floorY: Math.round(height * 0.62)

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
        y: Theme.topBarHeight + 96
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
        x: 34
        y: Theme.topBarHeight + 132
        width: 96
        height: 118
        radius: 46
        border.color: Theme.beam
        border.width: 6
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 1; color: Theme.farHillTop }
        }
        Rectangle {
            x: 54
            y: 20
            width: 24
            height: 24
            radius: 12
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

    // A rug before the hearth.
    Rectangle {
        x: root.width / 2 - 120
        y: root.floorY + 54
        width: 240
        height: 70
        radius: 35
        color: Theme.rug
        border.color: Theme.rugEdge
        border.width: 3
    }

    // The hearth: its glow breathing on the wall, and the fire.
    Item {
        id: hearth
        x: root.width - 176
        y: root.floorY - 128
        width: 150
        height: 140

        Rectangle {
            anchors.centerIn: parent
            width: 210
            height: 190
            radius: 95
            color: Theme.glow
            SequentialAnimation on opacity {
                loops: Animation.Infinite
                NumberAnimation { from: 0.55; to: 1; duration: Theme.calm / 2; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1; to: 0.55; duration: Theme.calm / 2; easing.type: Easing.InOutSine }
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
            y: hearth.height - 50
            emitter: root.ui ? root.ui.hearthSparks : null
            iconSize: 5
        }
    }

    // Props that arrive as the guild grows.
    Icon {
        x: 150
        y: Theme.topBarHeight + 118
        width: 56
        height: 84
        name: "knight-banner"
        topColor: Theme.badge
        bottomColor: Theme.goldBottom
        visible: root.level >= 3
    }
    Icon {
        x: 20
        y: root.floorY - 92
        width: 92
        height: 92
        name: "bookshelf"
        topColor: Theme.woodLight
        bottomColor: Theme.woodDark
        shadow: true
        visible: root.level >= 5
    }
    Icon {
        x: 146
        y: root.floorY - 104
        width: 64
        height: 64
        name: "trophies-shelf"
        topColor: Theme.gold
        bottomColor: Theme.goldBottom
        visible: root.level >= 8
    }
    Icon {
        id: table
        x: root.width / 2 - 64
        y: root.floorY + 40
        width: 128
        height: 96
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
        x: root.width / 2 - 16
        y: root.floorY + 30
        width: 30
        height: 30
        name: "beer-stein"
        topColor: Theme.gold
        bottomColor: Theme.goldBottom
        visible: root.level >= 2
    }
    Icon {
        id: chair
        x: root.width / 2 - 118
        y: root.floorY + 60
        width: 56
        height: 72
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
        x: root.width - 70
        y: root.floorY + 10
        width: 58
        height: 58
        name: "barrel"
        topColor: Theme.woodLight
        bottomColor: Theme.woodDark
        shadow: true
    }
    Icon {
        id: chest
        x: 24
        y: root.floorY + 96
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
    Icon {
        x: 112
        y: root.floorY - 44
        width: 30
        height: 44
        name: "candle-holder"
        topColor: Theme.fireTop
        bottomColor: Theme.goldBottom
    }

    // The quest board: one paper for each daily quest waiting, pinned where it fell.
    Rectangle {
        id: board
        visible: root.level >= 5
        x: root.width - 168
        y: Theme.topBarHeight + 122
        width: 140
        height: 96
        radius: 4
        color: Theme.woodDark
        border.color: Theme.beamEdge
        border.width: 4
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
        x: root.width - 112
        y: root.floorY + 84
        width: 88
        height: 88
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.glow
            RotationAnimation on rotation { from: 0; to: 360; duration: Theme.calm * 4; loops: Animation.Infinite }
        }
        Icon {
            anchors.fill: parent
            anchors.margins: 6
            name: "magic-portal"
            topColor: Theme.gem
            bottomColor: Theme.progress
        }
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
