import QtQuick
import Quillory.Platform
import Quillory.UI
import Quillory.Integrations

StandInDialog {
    id: advert
    objectName: "StandInAdvert"
    anchors.fill: parent
    z: Theme.orderSystem

    PageBackground {}

    SafeArea {
        StandInBadge {
            x: Theme.margin
            anchors.verticalCenter: close.verticalCenter
        }
        CountdownDisc {
            anchors { right: close.left; rightMargin: Theme.gapSmall; verticalCenter: close.verticalCenter }
            seconds: advert.secondsLeft.toString()
        }
        IconButton {
            id: close
            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
            iconName: "close"
            textKey: "CLOSE"
            onClicked: advert.Answer(false)
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            spacing: Theme.margin

            Rectangle {
                width: parent.width
                height: width * 9 / 16
                radius: Theme.radiusLarge
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.accentWarm }
                    GradientStop { position: 1; color: Theme.accent }
                }

                Icon { anchors.centerIn: parent; name: "play_circle_filled"; size: 200 }
            }
            DialogTitle { textKey: advert.titleKey; color: Theme.text }
            DialogText { textKey: advert.textKey; color: Theme.textMuted }
        }
    }
}
