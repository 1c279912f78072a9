import QtQuick
import Zv.Kit

// A picture from the icon set: a name and two colours, greyed or with a soft shadow. Bind `picture` to
// a screen's PictureState, or set the name and colours directly. Give it a size: the picture is
// rendered for it.
Image {
    id: root

    property PictureState picture: null
    property string name: picture ? picture.icon : ""
    property color topColor: picture ? picture.top : Theme.text
    property color bottomColor: picture ? picture.bottom : Theme.text
    property bool grey: picture ? picture.grey : false
    property bool shadow: false

    function hex(c: color): string {
        const parts = [c.r, c.g, c.b, c.a]
        let out = ""
        for (let i = 0; i < parts.length; ++i)
            out += ("0" + Math.round(parts[i] * 255).toString(16)).slice(-2)
        return out
    }

    visible: name !== "" && (!picture || picture.shown)
    // Nothing is drawn before the picture has its size, so each picture renders once.
    source: name === "" || width <= 0 || height <= 0 ? "" : "image://icon/" + encodeURIComponent(name) + "?top=" + hex(topColor) + "&bottom=" + hex(bottomColor)
                               + (grey ? "&grey=1" : "") + (shadow ? "&shadow=1" : "")
                               + "&size=" + Math.ceil(Math.max(width, height, 1) * Theme.pictureDensity)
    fillMode: Image.PreserveAspectFit
    smooth: true
    asynchronous: false
    cache: true
}
