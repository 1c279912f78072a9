pragma ComponentBehavior: Bound
import QtQuick
import Zv.Kit
import Zv.Map

// The fight log: one round per page in a scrolled card, the page number between the page buttons
// (25 pages at a time for long fights), the detailed switch, export and close. The list of falls opens
// over the page, a shortcut per fall and one to the start of the fight.
Item {
    id: root

    property CombatLogState panel: null
    // Between the game's bars; a test may show the panel alone.
    property bool betweenBars: true

    anchors.fill: parent
    anchors.topMargin: betweenBars ? Theme.topBarHeight : 0
    anchors.bottomMargin: betweenBars ? Theme.tabBarHeight : 0
    visible: !!panel && panel.activeInHierarchy
    opacity: panel ? panel.screen.group.alpha : 0

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        MouseArea { anchors.fill: parent }
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.gap
        height: Theme.touch
        Caption {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            heading: true
            text: "Fight Log"
        }
        IconButton {
            objectName: "share"
            anchors.right: close.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: "share"
            button: root.panel ? root.panel.shareButton : null
        }
        IconButton {
            id: close
            objectName: "close"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "return-arrow"
            button: root.panel ? root.panel.closeButton : null
        }
    }

    Switch {
        id: detailed
        objectName: "detailed"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gap
        text: "Detailed log"
        toggle: root.panel ? root.panel.showDetailedLog : null
    }

    Card {
        id: page
        anchors.top: detailed.bottom
        anchors.bottom: pager.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gap
        padding: Theme.gap

        ScrollArea {
            id: scroller
            anchors.fill: parent
            scroll: root.panel ? root.panel.scrollingCanvas : null
            contentWidth: width
            contentHeight: texts.implicitHeight
            Column {
                id: texts
                width: scroller.width
                Repeater {
                    model: root.panel ? root.panel.logTexts : []
                    delegate: Text {
                        required property LabelState modelData
                        width: texts.width
                        visible: modelData.text.length > 0
                        text: modelData.styledText
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        color: Theme.text
                        font.family: Theme.textFont
                        font.pixelSize: Theme.textSmall
                    }
                }
            }
        }
    }

    Row {
        id: pager
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap / 2
        QuietButton {
            objectName: "previous25"
            implicitWidth: 58
            text: "-25"
            button: root.panel ? root.panel.previous25Button : null
        }
        QuietButton {
            objectName: "previous"
            implicitWidth: 58
            text: "Prev"
            button: root.panel ? root.panel.previousButton : null
        }
        Caption {
            objectName: "pages"
            width: 96
            height: Theme.touch + 4
            horizontalAlignment: Text.AlignHCenter
            label: root.panel ? root.panel.currentTurnsText : null
        }
        QuietButton {
            objectName: "next"
            implicitWidth: 58
            text: "Next"
            button: root.panel ? root.panel.nextButton : null
        }
        QuietButton {
            objectName: "next25"
            implicitWidth: 58
            text: "+25"
            button: root.panel ? root.panel.next25Button : null
        }
    }

    // ---- The list of falls, over the page ----------------------------------------------------------
    Item {
        objectName: "falls"
        anchors.fill: parent
        visible: !!root.panel && root.panel.highlightsScreen.activeInHierarchy
        opacity: root.panel ? root.panel.highlightsScreen.group.alpha : 0

        Rectangle {
            anchors.fill: parent
            color: Theme.shade
            opacity: 0.7
            MouseArea { anchors.fill: parent }
        }
        Card {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.gap
            height: list.implicitHeight + 2 * Theme.pad
            Column {
                id: list
                width: parent.width
                spacing: Theme.gap
                Caption {
                    width: parent.width
                    heading: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "Highlights"
                }
                MainButton {
                    objectName: "start"
                    width: parent.width
                    text: "Start of the fight"
                    button: root.panel ? root.panel.combatStartsButton : null
                }
                Repeater {
                    model: root.panel ? root.panel.highlights : []
                    delegate: QuietButton {
                        required property CombatHighlightState modelData
                        width: list.width
                        visible: modelData.shown
                        text: modelData.label.text
                        button: modelData.button
                    }
                }
            }
        }
    }
}
