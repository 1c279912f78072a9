pragma Singleton
import QtQuick

// Every colour, size and font of the interface. Views take them from here and nowhere else.
QtObject {
    id: root

    // Layout: the canvas every screen is laid out on; taller windows give it more height.
    readonly property int canvasWidth: 405
    readonly property int canvasHeight: 720

    // Ground and surfaces
    readonly property color ground: "#17131E"
    readonly property color bar: "#14111A"
    readonly property color barEdge: "#2A2331"
    readonly property color cardTop: "#2B2435"
    readonly property color cardBottom: "#1C1824"
    readonly property color cardEdge: "#4A3F52"
    readonly property color well: "#120F17"
    readonly property color shade: "#B3000000"

    // The loading screen's night
    readonly property color nightTop: "#1B1630"
    readonly property color nightBottom: "#2A2140"
    readonly property color farHillTop: "#3A2F55"
    readonly property color farHillBottom: "#231C35"
    readonly property color forestTop: "#1A1526"
    readonly property color forestBottom: "#120F1A"
    readonly property color swordTop: "#8D86A0"
    readonly property color swordBottom: "#4A4360"

    // Text
    readonly property color text: "#EFE6D2"
    readonly property color quietText: "#A69CB3"
    readonly property color title: "#F3D69A"
    readonly property color darkText: "#2A1A05"

    // The one main action
    readonly property color goldTop: "#F0AE3C"
    readonly property color goldBottom: "#B86E12"
    readonly property color goldEdge: "#FFD27A"
    readonly property color quietTop: "#3A3146"
    readonly property color quietBottom: "#2A2333"
    // A price's chip, dark on any face, so its green or red reads on gold too.
    readonly property color priceChip: "#E6120F17"
    readonly property color priceChipEdge: "#66000000"

    // Meanings
    readonly property color health: "#6CC46A"
    readonly property color healthTrail: "#E3E0A0"
    readonly property color stamina: "#E8A23A"
    readonly property color progress: "#4F8FE0"
    readonly property color gain: "#7BC56C"
    readonly property color loss: "#FF6864"
    readonly property color badge: "#E5413A"
    readonly property color gold: "#F3C24F"
    readonly property color gem: "#6FD3F0"
    readonly property color selectedTab: "#3A2A14"
    readonly property color disabled: "#5C5566"
    // An eternal enemy's health: it keeps what it lost from one fight to the next.
    readonly property color eternal: "#B07CF0"

    // The two sides of a fight: heroes on green, enemies on red.
    readonly property color heroTop: "#2F5A3C"
    readonly property color heroBottom: "#1B3324"
    readonly property color heroEdge: "#8FB870"
    readonly property color enemyTop: "#6E2A26"
    readonly property color enemyBottom: "#3B1614"
    readonly property color enemyEdge: "#C9574E"

    // The land colour of each map area on the world map, by area: the woods, the fen, the grey crags, the
    // desert's sand, the volcano's fire, the snow, the drowned sea, the void's violet and the Starwell's gold.
    readonly property var areaLands: ["#6CC46A", "#7FA35A", "#9AA6C8", "#E0B25C", "#E0603A", "#CFE6F2", "#5FB8C9",
        "#B070D0", "#F0B445"]

    // The guild hall: a warm room at night.
    readonly property color wallTop: "#3A2A2A"
    readonly property color wallBottom: "#24191C"
    readonly property color beam: "#4A3226"
    readonly property color beamEdge: "#2A1C16"
    readonly property color floorTop: "#5A3A22"
    readonly property color floorBottom: "#2E1E14"
    readonly property color plank: "#3E2818"
    readonly property color woodLight: "#B07A48"
    readonly property color woodDark: "#6A4226"
    readonly property color rug: "#6A2430"
    readonly property color rugEdge: "#C8963C"
    readonly property color fireTop: "#FFD27A"
    readonly property color fireBottom: "#E0601E"
    readonly property color glow: "#40F0AE3C"
    // The hearth's glow fades from its heart to nothing at its rim.
    readonly property color glowHeart: "#80F0AE3C"
    readonly property color glowRim: "#00F0AE3C"
    readonly property color stone: "#6A6070"
    readonly property color stoneDark: "#3A3440"
    readonly property color moonlight: "#CFD8F0"

    // Rarity frames, by the number of ItemRarity: Misc, Common, Rare, Epic, Godly, Void, Veviz,
    // Reflection, VoidReflection.
    readonly property var rarityFrames: ["#7D7466", "#9A96A3", "#4F8FE0", "#A45EE5", "#F0B445",
        "#E04A6A", "#3FC7B4", "#BFE3F5", "#E070D0"]
    function rarityFrame(rarity: int): color {
        return rarityFrames[Math.max(0, Math.min(rarityFrames.length - 1, rarity))]
    }
    // A sliding health bar's fill: the colour its state was given, else the theme's, purple for an
    // eternal combatant.
    function healthFill(bar: var): color {
        if (!bar)
            return health
        return bar.color.valid ? bar.color : bar.eternal ? eternal : health
    }
    // The tile ground under a frame: the frame's colour, darkened into the card.
    function rarityFill(rarity: int): color {
        return Qt.tint(cardBottom, Qt.alpha(rarityFrame(rarity), 0.28))
    }

    // Fonts
    readonly property string titleFont: "Vollkorn"
    readonly property string textFont: "Cabin"
    // Numbers standing alone (levels, counters): the title font's old-style figures draw 1 as a small
    // capital I, so they take the text font's lining figures.
    readonly property string numberFont: textFont
    readonly property int textSmall: 11
    readonly property int textNormal: 14
    readonly property int textLarge: 17
    readonly property int titleSize: 22
    readonly property int titleLarge: 34

    // Sizes
    readonly property int touch: 44
    readonly property int gap: 8
    readonly property int pad: 12
    readonly property int radius: 10
    readonly property int tileRadius: 8
    readonly property int edge: 1
    readonly property int topBarHeight: 52
    readonly property int tabBarHeight: 60
    readonly property int barHeight: 10
    readonly property int tile: 64
    // Pictures are rendered at this many pixels per layout unit: the window's stage sets it to the
    // pixels a unit covers on its screen, so that each picture is rendered at the size it is drawn.
    property real pictureDensity: 2

    // Motion, in milliseconds
    readonly property int quick: 120
    readonly property int calm: 2400
}
