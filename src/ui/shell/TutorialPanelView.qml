import QtQuick
import Zv.Kit
import Zv.Shell

// The tip panel: a title and the tip's text over a shaded screen.
Item {
    id: root

    property TutorialPanelState tutorial: null

    anchors.fill: parent
    visible: !!tutorial && tutorial.activeInHierarchy
    opacity: tutorial ? tutorial.screen.group.alpha : 0

    Dialog {
        title: root.tutorial ? root.tutorial.titleText.text : ""
        cardHeight: Math.min(root.height - 120, body.implicitHeight + 130)
        closeButton: root.tutorial ? root.tutorial.close : null

        Column {
            width: parent.width
            spacing: Theme.pad

            Caption {
                id: body
                width: parent.width
                label: root.tutorial ? root.tutorial.tutorialText : null
                wrapMode: Text.WordWrap
            }
            MainButton {
                anchors.horizontalCenter: parent.horizontalCenter
                button: root.tutorial ? root.tutorial.close : null
                text: "Got it"
            }
        }
    }
}
