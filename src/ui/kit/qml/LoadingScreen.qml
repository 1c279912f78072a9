pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit

// What the game shows while it starts and while a scene reloads: the name, a drawn guild keep under
// the night sky, and how far loading has come.
Item {
    id: root

    property real progress: 0
    property string status: ""
    property ParticleEmitter embers: null
    // Off in pictures taken by tests, so that every picture is the same.
    property bool moving: true

    anchors.fill: parent

    // Outlined text (an item's level, a bar's value) needs a shader of its own, which a graphics driver
    // without a ready copy compiles on the frame that first draws one: a quarter of a second on a
    // software renderer, which would fall in the tap that first opens a hero's gear. It is drawn here
    // instead, under the sky where it never shows, once the start-up steps are done: the frame that
    // compiles it then falls in the loading scene's wait, where it holds up no step of the start.
    Text {
        id: outlineWarmUp
        objectName: "outlineWarmUp"
        visible: root.progress >= 1
        text: "+0123456789"
        textFormat: Text.PlainText
        color: Theme.text
        style: Text.Outline
        styleColor: Theme.bar
        font.family: Theme.textFont
        font.pixelSize: Theme.textSmall
        font.weight: Font.Bold
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.nightTop }
            GradientStop { position: 0.55; color: Theme.nightBottom }
            GradientStop { position: 1; color: Theme.ground }
        }
    }

    // Stars, placed by a fixed pattern so that every start looks the same.
    Repeater {
        model: 28
        delegate: Rectangle {
            required property int index
            readonly property real seed: (index * 7919 % 997) / 997
            x: ((index * 211) % 389) + 8
            y: ((index * 131) % 263) * (root.height / 720) * 0.8 + 12
            width: seed > 0.8 ? 3 : 2
            height: width
            radius: width / 2
            color: Theme.text
            opacity: 0.25 + 0.5 * seed
        }
    }

    // The moon, with a soft halo.
    Repeater {
        model: 4
        delegate: Rectangle {
            required property int index
            x: root.width * 0.74 - width / 2
            y: root.height * 0.11 - height / 2
            width: 64 + index * 26
            height: width
            radius: width / 2
            color: Theme.title
            opacity: index === 0 ? 0.85 : 0.06
        }
    }

    // Far mountains, near forest and the ground they stand on.
    Icon {
        x: -70
        y: root.height - 430
        width: 330
        height: 330
        name: "peaks"
        topColor: Theme.farHillTop
        bottomColor: Theme.farHillBottom
    }
    Icon {
        x: 150
        y: root.height - 470
        width: 380
        height: 380
        name: "peaks"
        topColor: Theme.farHillTop
        bottomColor: Theme.farHillBottom
    }
    Rectangle {
        x: 0
        y: root.height - 150
        width: root.width
        height: 150
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.farHillBottom }
            GradientStop { position: 1; color: Theme.ground }
        }
    }
    Repeater {
        model: 9
        delegate: Icon {
            required property int index
            readonly property real size: 70 + ((index * 37) % 5) * 14
            x: index * 48 - 26
            y: root.height - 150 - size * 0.62 + ((index * 53) % 3) * 10
            width: size
            height: size
            name: "pine-tree"
            topColor: Theme.forestTop
            bottomColor: Theme.forestBottom
        }
    }

    // The emblem: the guild keep in a gold ring, breathing slowly.
    Item {
        id: emblem
        width: 176
        height: 176
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.30 - height / 2

        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                anchors.centerIn: parent
                width: parent.width + 36 + index * 30
                height: width
                radius: width / 2
                color: Theme.goldTop
                opacity: glow.level * (0.10 - index * 0.028)
            }
        }
        Icon {
            anchors.centerIn: parent
            width: parent.width * 1.55
            height: width
            name: "crossed-swords"
            topColor: Theme.swordTop
            bottomColor: Theme.swordBottom
            shadow: true
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border.color: Theme.goldTop
            border.width: 3
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.cardTop }
                GradientStop { position: 1; color: Theme.cardBottom }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 7
            radius: width / 2
            color: "transparent"
            border.color: Theme.goldBottom
            border.width: 1
        }
        Icon {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            width: 118
            height: 118
            name: "medieval-gate"
            topColor: Theme.goldEdge
            bottomColor: Theme.goldBottom
            shadow: true
        }

        QtObject {
            id: glow
            property real level: 1
        }
        // Only while the screen shows: a hidden animation would still draw frames.
        SequentialAnimation {
            running: root.moving && root.visible
            loops: Animation.Infinite
            NumberAnimation { target: glow; property: "level"; from: 1; to: 0.45; duration: Theme.calm }
            NumberAnimation { target: glow; property: "level"; from: 0.45; to: 1; duration: Theme.calm }
        }
    }

    ParticleLayer {
        emitter: root.embers
        x: root.width / 2
        y: root.height - 120
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: emblem.y + emblem.height + 44
        spacing: 6

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Zivarevovazo"
            textFormat: Text.PlainText
            color: Theme.title
            style: Text.Raised
            styleColor: Theme.bar
            font.family: Theme.titleFont
            font.pixelSize: Theme.titleLarge
            font.weight: Font.DemiBold
            font.letterSpacing: 1
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 1
            color: Theme.goldBottom
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 54
        spacing: 10

        Bar {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 250
            height: 12
            value: root.progress
            fill: Theme.goldTop
            moves: root.moving
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.status
            textFormat: Text.PlainText
            color: Theme.quietText
            font.family: Theme.textFont
            font.pixelSize: Theme.textNormal - 1
        }
    }
}
