import QtQuick
import Zv.Kit
import Zv.Shell

// Where a shared picture or log was written, low over every screen; taps go through it.
Item {
    id: root

    property AutoFadeState notice: null

    anchors.fill: parent

    AutoFade {
        objectName: "shareNotice"
        y: root.height - Theme.tabBarHeight - height - Theme.pad
        fade: root.notice
    }
}
