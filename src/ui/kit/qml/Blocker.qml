import QtQuick

// Takes every press, wheel turn and hover over its area while shown, so nothing under it reacts (the
// input blocker of transitions, a popup's shade).
MouseArea {
    id: root

    anchors.fill: parent
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
