import QtQuick
import Zv.Kit

// A picture from the icon set: a name and two colours, greyed or with a soft shadow. Bind `picture` to
// a screen's PictureState, or set the name and colours directly; a part set here wins over the
// picture's. Give it a size: the picture is rendered for it.
Image {
    id: root

    property PictureState picture: null
    // Left unset, each part is the picture's (or the text colour, without one).
    property string name: ""
    property var topColor: undefined
    property var bottomColor: undefined
    property var grey: undefined
    property bool shadow: false
    // The parts shown. A colour set here may be given as a colour or as its text.
    readonly property string shownName: name !== "" ? name : picture ? picture.icon : ""
    readonly property color ownTop: topColor !== undefined ? topColor : Theme.text
    readonly property color ownBottom: bottomColor !== undefined ? bottomColor : Theme.text
    readonly property color shownTop: topColor !== undefined ? ownTop : picture ? picture.top : Theme.text
    readonly property color shownBottom: bottomColor !== undefined ? ownBottom : picture ? picture.bottom : Theme.text
    readonly property bool shownGrey: grey !== undefined ? !!grey : picture ? picture.grey : false

    function hex(c: color): string {
        const parts = [c.r, c.g, c.b, c.a]
        let out = ""
        for (let i = 0; i < parts.length; ++i)
            out += ("0" + Math.round(parts[i] * 255).toString(16)).slice(-2)
        return out
    }

    visible: shownName !== "" && (!picture || picture.shown)
    // Nothing is drawn before the picture has its size, so each picture renders once. The parts are
    // read here straight from the picture, not through the properties above: a screen changes a
    // picture whole before it signals, so the first signal already finds the new picture and the
    // others find it unchanged, and no picture half changed (a new icon in the old colours) is ever
    // rendered on the way.
    source: {
        const p = root.picture
        const icon = root.name !== "" ? root.name : p ? p.icon : ""
        if (icon === "" || root.width <= 0 || root.height <= 0)
            return ""
        const top = root.topColor !== undefined ? root.ownTop : p ? p.top : Theme.text
        const bottom = root.bottomColor !== undefined ? root.ownBottom : p ? p.bottom : Theme.text
        const greyed = root.grey !== undefined ? !!root.grey : p ? p.grey : false
        return "image://icon/" + encodeURIComponent(icon) + "?top=" + hex(top) + "&bottom=" + hex(bottom)
               + (greyed ? "&grey=1" : "") + (root.shadow ? "&shadow=1" : "")
               + "&size=" + Math.ceil(Math.max(root.width, root.height, 1) * Theme.pictureDensity)
    }
    fillMode: Image.PreserveAspectFit
    smooth: true
    asynchronous: false
    cache: true
}
