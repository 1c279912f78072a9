pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell
import Zv.Roster

// Recruitment: the heroes to recruit in a row of portraits, the selected hero in full, and the recruit
// button with its price (the get-gems button in its place while gems are short).
Item {
    id: root

    property RecruitmentState panel: null

    visible: !!panel && panel.activeInHierarchy
    opacity: panel ? panel.screen.group.alpha : 0

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        MouseArea { anchors.fill: parent }
    }

    Caption {
        id: heading
        heading: true
        x: Theme.pad
        y: Theme.topBarHeight + Theme.gap
        width: parent.width - 2 * Theme.pad - Theme.touch
        height: Theme.touch
        text: "Recruit a hero"
    }
    IconButton {
        objectName: "close"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: heading.verticalCenter
        name: "cancel"
        button: root.panel ? root.panel.closeButton : null
    }

    Flickable {
        id: strip
        anchors.top: heading.bottom
        x: Theme.pad
        width: parent.width - 2 * Theme.pad
        height: 92
        contentWidth: entries.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: entries
            spacing: Theme.gap
            Repeater {
                model: root.panel ? root.panel.entries : []
                Item {
                    id: entry
                    required property RecruitEntryState modelData
                    visible: !!entry.modelData && entry.modelData.active
                    width: visible ? 64 : 0
                    height: 90
                    Tile {
                        objectName: "entry"
                        picture: entry.modelData ? entry.modelData.portrait : null
                        button: entry.modelData ? entry.modelData.button : null
                        rarity: entry.modelData && entry.modelData.grayPanel.shown ? 0 : 4
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.tileRadius
                            color: Theme.shade
                            opacity: 0.5
                            visible: !!entry.modelData && entry.modelData.grayPanel.shown
                        }
                    }
                    Row {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2
                        Icon { width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter; picture: entry.modelData ? entry.modelData.costIcon : null }
                        Caption { label: entry.modelData ? entry.modelData.goldCost : null; font.pixelSize: Theme.textSmall }
                    }
                }
            }
        }
    }

    Card {
        id: details
        anchors.top: strip.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: footer.top
        anchors.bottomMargin: Theme.gap
        x: Theme.pad
        width: parent.width - 2 * Theme.pad

        Icon {
            id: image
            width: 110
            height: 110
            picture: root.panel ? root.panel.adventurerImage : null
            shadow: true
        }
        Column {
            id: about
            anchors.left: image.right
            anchors.leftMargin: Theme.pad
            anchors.right: parent.right
            spacing: 4
            Caption { width: parent.width; heading: true; label: root.panel ? root.panel.adventurerName : null }
            Caption { width: parent.width; quiet: true; wrapMode: Text.WordWrap; maximumLineCount: 3; label: root.panel ? root.panel.styleDescription : null }
            Caption { width: parent.width; wrapMode: Text.WordWrap; maximumLineCount: 2; font.pixelSize: Theme.textSmall; label: root.panel ? root.panel.pathText : null }
        }
        Caption {
            id: story
            // Under the portrait, or under the hero's lines beside it when they run longer.
            y: Math.max(image.height, about.height) + Theme.gap
            width: parent.width
            // As many whole lines as fit above the recipes, the last ending in an ellipsis when the story
            // runs longer (a height set here would elide by it, and the height follow the text again).
            readonly property real room: parent.height - y - recipes.height - Theme.gap
            maximumLineCount: Math.max(1, Math.floor(room / storyLine.height))
            visible: room >= storyLine.height && (!label || label.shown)
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignTop
            label: root.panel ? root.panel.backstory : null
        }
        FontMetrics {
            id: storyLine
            font: story.font
        }
        Column {
            id: recipes
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 4
            visible: !!root.panel && root.panel.recipesObject.shown
            Caption { width: parent.width; quiet: true; wrapMode: Text.WordWrap; label: root.panel ? root.panel.unlockText : null }
            Row {
                spacing: Theme.gap
                Repeater {
                    model: root.panel ? root.panel.recipeIcons : []
                    UIItemIcon {
                        required property ItemIconState modelData
                        width: 48
                        height: 48
                        icon: modelData
                    }
                }
            }
        }
        Icon {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 40
            visible: !!root.panel && root.panel.fancyObject.shown
            name: "crossed-swords"
            topColor: Theme.cardEdge
            bottomColor: Theme.cardEdge
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.tabBarHeight + Theme.gap
        width: parent.width
        height: Theme.touch + 4
        MainButton {
            objectName: "recruitButton"
            anchors.centerIn: parent
            implicitWidth: 240
            text: "Recruit"
            button: root.panel ? root.panel.recruitButton : null
            price: root.panel ? root.panel.price : null
            pricePicture: root.panel ? root.panel.priceIcon : null
        }
        UIGetGemsButton {
            anchors.centerIn: parent
            getGems: root.panel ? root.panel.getGemsButton : null
        }
    }
}
