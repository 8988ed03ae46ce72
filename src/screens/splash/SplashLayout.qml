import QtQuick
import Quillory.Platform
import Quillory.UI
import Quillory.Screens

SplashCanvas {
    id: splash
    anchors.fill: parent

    PageBackground {
        SpriteItem {
            anchors.fill: parent
            art: "Art/night"
            focusY: 1
        }
        SafeArea {
            Column {
                y: parent.height * 0.42 - height / 2
                width: parent.width
                spacing: Theme.gapSmall

                SpriteItem {
                    width: parent.width
                    height: 440
                    art: "Art/logo"
                    fillMode: SpriteItem.Fit
                }
                Heading {
                    width: parent.width
                    text: "Quillory"
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 136
                }
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2 * Theme.margin
                width: 420
                spacing: Theme.gap

                ProgressBar { width: parent.width }
                Label {
                    width: parent.width
                    text: splash.txtVersion
                    color: Theme.textMuted
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.textSmall
                }
            }
        }
    }
}
