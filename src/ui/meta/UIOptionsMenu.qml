pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Meta

// The options screen: three section tabs over the chosen section's controls, which scroll when they do
// not fit.
Item {
    id: root

    property OptionsMenuState menu: null

    anchors.fill: parent
    visible: !!menu && menu.activeInHierarchy
    opacity: menu ? menu.screen.group.alpha : 0

    component SectionTab: Item {
        id: tab
        property ButtonState button: null
        property LabelState label: null
        property PictureState border: null
        property string name: ""
        width: (tabs.width - 2 * tabs.spacing) / 3
        height: Theme.touch
        Rectangle {
            anchors.fill: parent
            radius: Theme.tileRadius
            color: tabArea.pressed ? Theme.selectedTab : Theme.well
            border.width: 2
            border.color: tab.border ? tab.border.top : Theme.cardEdge
        }
        Row {
            anchors.centerIn: parent
            spacing: 6
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                name: tab.name
                topColor: tab.label ? tab.label.color : Theme.text
                bottomColor: topColor
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                label: tab.label
                font.weight: Font.DemiBold
            }
        }
        MouseArea {
            id: tabArea
            anchors.fill: parent
            onClicked: tab.button.click()
        }
    }

    component Heading: Caption {
        width: parent ? parent.width : 0
        height: 30
        quiet: true
        font.pixelSize: Theme.textSmall + 1
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        verticalAlignment: Text.AlignBottom
    }

    component Action: QuietButton {
        width: parent ? parent.width : 0
        textSize: Theme.textNormal
    }

    Dialog {
        id: dialog
        title: "Options"
        cardHeight: Math.min(root.height - 2 * Theme.pad, 640)
        closeButton: root.menu ? root.menu.closeButton : null

        Row {
            id: tabs
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: Theme.gap
            SectionTab {
                objectName: "settingsTab"
                name: "cog"
                button: root.menu ? root.menu.settingsTab : null
                label: root.menu ? root.menu.settingsText : null
                border: root.menu ? root.menu.settingsBorder : null
            }
            SectionTab {
                objectName: "gameplayTab"
                name: "crossed-swords"
                button: root.menu ? root.menu.gameplayTab : null
                label: root.menu ? root.menu.gameplayText : null
                border: root.menu ? root.menu.gameplayBorder : null
            }
            SectionTab {
                objectName: "aboutTab"
                name: "scroll-unfurled"
                button: root.menu ? root.menu.aboutTab : null
                label: root.menu ? root.menu.aboutText : null
                border: root.menu ? root.menu.aboutBorder : null
            }
        }

        ScrollArea {
            id: scroller
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentWidth: width
            contentHeight: Math.max(settings.visible ? settings.height : 0, gameplay.visible ? gameplay.height : 0,
                                    about.visible ? about.height : 0)

            // Settings: sound, notifications, the device and the games service.
            Column {
                id: settings
                width: scroller.width
                visible: !!root.menu && root.menu.section === 0
                Heading { text: "Sound" }
                SliderBar {
                    width: parent.width
                    objectName: "musicSlider"
                    slider: root.menu ? root.menu.musicSlider : null
                    text: "Music volume"
                }
                Heading { text: "Notifications" }
                Switch {
                    width: parent.width
                    objectName: "arenaNotificationsToggle"
                    toggle: root.menu ? root.menu.arenaNotificationsToggle : null
                    text: "A fight is done"
                }
                Switch {
                    width: parent.width
                    objectName: "restNotificationsToggle"
                    toggle: root.menu ? root.menu.restNotificationsToggle : null
                    text: "Every hero is rested"
                }
                Switch {
                    width: parent.width
                    objectName: "questNotificationsToggle"
                    toggle: root.menu ? root.menu.questNotificationsToggle : null
                    text: "New daily quests"
                }
                Heading { text: "Device" }
                Switch {
                    width: parent.width
                    objectName: "performanceToggle"
                    toggle: root.menu ? root.menu.performanceToggle : null
                    text: "Light mode (fewer effects)"
                }
                Heading { text: "Games service" }
                Switch {
                    width: parent.width
                    objectName: "gamesServiceToggle"
                    toggle: root.menu ? root.menu.gamesServiceToggle : null
                    text: "Sign in to the games service"
                }
                Switch {
                    width: parent.width
                    objectName: "autoSaveToggle"
                    toggle: root.menu ? root.menu.autoSaveToggle : null
                    text: "Copy the save to the cloud now and then"
                }
            }

            // Gameplay: how fights run and show.
            Column {
                id: gameplay
                width: scroller.width
                visible: !!root.menu && root.menu.section === 1
                Heading {
                    visible: !!root.menu && root.menu.speedOption.shown
                    text: "Fight speed"
                }
                Row {
                    id: speeds
                    visible: !!root.menu && root.menu.speedOption.shown
                    width: parent.width
                    height: Theme.touch + Theme.gap
                    spacing: 6
                    Repeater {
                        model: root.menu ? root.menu.speedButtons : []
                        delegate: Rectangle {
                            id: speed
                            required property OptionSpeedButtonState modelData
                            readonly property bool light: modelData.image.top.hslLightness > 0.5
                            objectName: "speedButton" + modelData.level
                            visible: modelData.activeInHierarchy
                            width: (speeds.width - 4 * speeds.spacing) / 5
                            height: Theme.touch
                            radius: Theme.tileRadius
                            color: modelData.image.top
                            border.color: speedArea.pressed ? Theme.goldEdge : Theme.cardEdge
                            border.width: 1
                            scale: speedArea.pressed ? 0.94 : 1
                            Behavior on scale { NumberAnimation { duration: Theme.quick } }
                            Caption {
                                anchors.centerIn: parent
                                label: speed.modelData.text
                                color: speed.light ? Theme.darkText : Theme.text
                                font.weight: Font.DemiBold
                            }
                            MouseArea {
                                id: speedArea
                                anchors.fill: parent
                                enabled: speed.modelData.button.interactable
                                onClicked: speed.modelData.button.click()
                            }
                        }
                    }
                }
                Heading { text: "Fights" }
                Choice {
                    width: parent.width
                    objectName: "replayDropdown"
                    choice: root.menu ? root.menu.replayDropdown : null
                    text: "Replays"
                    overlay: root
                }
                Choice {
                    width: parent.width
                    objectName: "introDropdown"
                    choice: root.menu ? root.menu.introDropdown : null
                    text: "Fight introductions"
                    overlay: root
                }
                Switch {
                    width: parent.width
                    objectName: "durationToggle"
                    toggle: root.menu ? root.menu.durationToggle : null
                    text: "Show how long skills last"
                }
                Heading { text: "Recent fights" }
                Item {
                    width: parent.width
                    height: recentSlider.height
                    SliderBar {
                        id: recentSlider
                        objectName: "recentFightsSlider"
                        anchors.left: parent.left
                        anchors.right: recentCount.left
                        anchors.rightMargin: Theme.gap
                        slider: root.menu ? root.menu.recentFightsSlider : null
                        text: "Fights the map keeps to look at again"
                    }
                    Caption {
                        id: recentCount
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 30
                        height: Theme.touch
                        horizontalAlignment: Text.AlignRight
                        font.weight: Font.DemiBold
                        label: root.menu ? root.menu.recentFightsCount : null
                    }
                }
            }

            // About: the game, its links, the cloud copy and the player's data.
            Column {
                id: about
                width: scroller.width
                visible: !!root.menu && root.menu.section === 2
                spacing: 6
                Caption {
                    width: parent.width
                    height: 30
                    quiet: true
                    horizontalAlignment: Text.AlignHCenter
                    label: root.menu ? root.menu.versionText : null
                }
                Heading { text: "Cloud and achievements" }
                Action {
                    objectName: "cloudSaveButton"
                    text: "Upload to the cloud"
                    button: root.menu ? root.menu.cloudSaveButton : null
                }
                Action {
                    objectName: "cloudLoadButton"
                    text: "Load from the cloud"
                    button: root.menu ? root.menu.cloudLoadButton : null
                }
                Action {
                    objectName: "achievementsButton"
                    text: "Achievements"
                    button: root.menu ? root.menu.achievementsButton : null
                }
                Heading { text: "The game" }
                Repeater {
                    model: root.menu ? root.menu.links : []
                    delegate: Action {
                        id: link
                        required property OptionLinkState modelData
                        objectName: modelData.objectName
                        visible: modelData.activeInHierarchy
                        text: modelData.text.text
                        button: modelData.button
                    }
                }
                Action {
                    objectName: "feedbackButton"
                    text: "Send feedback"
                    button: root.menu ? root.menu.feedbackButton : null
                }
                Action {
                    objectName: "redeemButton"
                    text: "Redeem a code"
                    button: root.menu ? root.menu.redeemButton : null
                }
                Action {
                    objectName: "refreshClockButton"
                    text: "Check the date again"
                    button: root.menu ? root.menu.refreshClockButton : null
                }
                Heading { text: "Your data" }
                Action {
                    objectName: "resetButton"
                    text: "Reset all data"
                    button: root.menu ? root.menu.resetButton : null
                }
                Item { width: 1; height: Theme.gap }
            }
        }
    }
}
