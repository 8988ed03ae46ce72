import QtQuick
import Quillory.Platform
import Quillory.UI
import Quillory.Integrations

CrossPromoInterstitial {
    id: promo
    anchors.fill: parent
    z: Theme.orderOverlay

    PageBackground {}

    SafeArea {
        CountdownDisc {
            anchors.centerIn: close
            visible: promo.timer
            seconds: promo.txtTimer
        }
        IconButton {
            id: close
            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
            visible: !promo.timer
            iconName: "close"
            textKey: "CLOSE"
            onClicked: promo.OnNoClicked()
        }

        Item {
            id: frame
            anchors { top: close.bottom; bottom: title.top; left: parent.left; right: parent.right }
            anchors { margins: Theme.margin; topMargin: Theme.gap }

            Picture {
                objectName: "adImage"
                anchors.centerIn: parent
                width: Math.min(frame.width, frame.height * slot.aspectRatio)
                height: width / slot.aspectRatio
                slot: promo.adImage
                radius: Theme.radiusLarge
                placeholder: Theme.surface
            }
        }
        Heading {
            id: title
            anchors { bottom: action.top; left: parent.left; right: parent.right; margins: Theme.margin }
            text: promo.txtTitle
            font.pixelSize: Theme.textTitle
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 3
        }
        PillButton {
            id: action
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: 2 * Theme.margin }
            text: promo.txtAction
            color: promo.actionColor
            onClicked: promo.OnYesClick()
        }
    }
}
