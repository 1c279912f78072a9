import QtQuick
import Zv.Kit
import Zv.Shell

// The advert panel of a top-bar counter: the reward, drawn large, what is left today or how long until
// the next, and the advert button.
Item {
    id: root

    property SimplePanelState panel: null
    property TopBarMeterState meter: null

    anchors.fill: parent
    visible: !!panel && panel.activeInHierarchy
    opacity: panel ? panel.screen.group.alpha : 0

    Dialog {
        title: root.panel ? root.panel.title.text : ""
        cardHeight: 300
        closeButton: root.panel ? root.panel.close : null

        Column {
            width: parent.width
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 96

                Rectangle {
                    anchors.centerIn: parent
                    width: 92
                    height: 92
                    radius: 46
                    color: Theme.glow
                    visible: !!root.meter && root.meter.glowImage.shown
                }
                Icon {
                    anchors.centerIn: parent
                    width: 64
                    height: 64
                    picture: root.meter ? root.meter.gemPanelImage : null
                    topColor: root.meter && root.meter.isGold ? Theme.gold : Theme.gem
                    bottomColor: root.meter && root.meter.isGold ? Theme.goldBottom : Theme.progress
                    grey: !!root.meter && root.meter.gemPanelImage.grey
                }
                ParticleLayer {
                    anchors.centerIn: parent
                    emitter: root.meter ? root.meter.particles : null
                    iconSize: 10
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    visible: !!root.meter && root.meter.panelAdValue.active
                    Repeater {
                        model: root.meter ? root.meter.panelAdValue.glyphs : []
                        delegate: Text {
                            required property string modelData
                            visible: modelData !== ""
                            text: modelData
                            textFormat: Text.PlainText
                            color: Theme.title
                            style: Text.Outline
                            styleColor: Theme.darkText
                            font.family: Theme.numberFont
                            font.pixelSize: Theme.titleSize
                            font.weight: Font.Bold
                        }
                    }
                }
            }
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                label: root.meter ? root.meter.panelTextValue : null
                wrapMode: Text.WordWrap
            }
            MainButton {
                anchors.horizontalCenter: parent.horizontalCenter
                button: root.meter ? root.meter.adsButton : null
                text: "Watch an advert"
            }
        }
    }
}
