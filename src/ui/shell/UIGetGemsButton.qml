import QtQuick
import Zv.Kit
import Zv.Shell

// The get-gems button, shown in place of a buy button the player cannot afford. Place it over the buy
// button: only one of the two shows at a time.
MainButton {
    id: root

    property GetGemsButtonState getGems: null

    visible: !!getGems && getGems.active
    button: getGems ? getGems.button : null
    gold: false
    text: "Get gems"
}
