import QtQuick
import Quillory.UI
import Quillory.Story

// A collection picture, under a veil with its price for as long as it is locked.
Picture {
    id: picture

    required property AbstractPictureView view

    objectName: "collectionPicture"
    slot: view.image

    Rectangle {
        anchors.fill: parent
        radius: picture.radius
        color: Qt.alpha(Theme.page, 0.45)
        visible: picture.view.unlockMessage

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: note.top
            anchors.bottomMargin: Theme.gapSmall
            name: "lock"
            size: 84
        }
        Label {
            id: note
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            textKey: "MEDIA_LOCKED"
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }
        PrimaryButton {
            objectName: "unlockPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: note.bottom
            anchors.topMargin: Theme.gap
            leftPadding: Theme.margin
            rightPadding: price.width + 2 * price.anchors.rightMargin
            textKey: "MEDIA_UNLOCK"
            onClicked: picture.view.OnUnlockClickEvent()

            PriceTag {
                id: price
                anchors.right: parent.right
                anchors.rightMargin: 22
                anchors.verticalCenter: parent.verticalCenter
                text: picture.view.txtCost
            }
        }
    }
}
