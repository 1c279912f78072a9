pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Shell

// The top bar (back, guild level and experience, tickets, gold, gems, help, options) and the tab bar, each shown while the
// screens on the current tab let it show.
Item {
    id: root

    property InterfaceRoot ui: null
    readonly property var buttons: ui ? [ui.guildTabButton, ui.rosterTabButton, ui.mapTabButton, ui.workshopTabButton, ui.storeTabButton] : []

    anchors.fill: parent

    TopBar {
        id: top
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !!root.ui && root.ui.topBarNode.activeInHierarchy
        level: root.ui ? Number(root.ui.guildExp.levelText.text) : 1
        experience: root.ui ? root.ui.guildExp.slider.value : 0
        goldPicture: root.ui ? root.ui.goldMeter.currencyImage : null
        gemsPicture: root.ui ? root.ui.gemMeter.currencyImage : null
        gold: root.ui ? root.ui.goldMeter.currentValue : null
        gems: root.ui ? root.ui.gemMeter.currentValue : null
        goldShort: root.ui ? root.ui.goldMeter.shortValue : null
        gemsShort: root.ui ? root.ui.gemMeter.shortValue : null
        goldNoteIcon: root.ui ? root.ui.goldMeter.smallIconImage : null
        goldNote: root.ui ? root.ui.goldMeter.smallTextValue : null
        gemsNoteIcon: root.ui ? root.ui.gemMeter.smallIconImage : null
        gemsNote: root.ui ? root.ui.gemMeter.smallTextValue : null
        back: root.ui ? root.ui.backButton : null
        fights: root.ui ? root.ui.fightCounter : null
        restTickets: root.ui ? root.ui.restTicketCount : null
        adTickets: root.ui ? root.ui.adTicketCount : null
        restTicketsShown: !!root.ui && root.ui.restTicketObject.shown
        adTicketsShown: !!root.ui && root.ui.adTicketObject.shown
        saving: !!root.ui && root.ui.autoSaveImage.shown
        showOptions: !!root.ui && root.ui.optionsButton.shown
        levelButton: root.ui ? root.ui.guildLevelButton : null
        goldButton: root.ui ? root.ui.goldMeter.openPanel : null
        gemsButton: root.ui ? root.ui.gemMeter.openPanel : null
        onHelpClicked: root.ui.help()
        onOptionsClicked: root.ui.optionsButton.click()
    }

    TabBar {
        objectName: "tabBar"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !!root.ui && root.ui.botBarNode.activeInHierarchy
        tabs: root.buttons.map(b => ({ icon: b.iconName, label: b.caption, button: b.button }))
        states: root.buttons.map(b => b.state)
        badges: root.buttons.map(b => b.notificationIcon.shown ? 1 : 0)
        // The bar takes each button's text whether or not its badge shows now.
        badgeTexts: root.buttons.map(b => {
            const text = b.notificationText.text
            return b.notificationIcon.shown ? text : ""
        })
        scales: root.buttons.map(b => b.pose.scale)
    }
}
