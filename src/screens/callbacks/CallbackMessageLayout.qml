import QtQuick
import Quillory.Platform
import Quillory.UI
import Quillory.Screens

CallbackContent {
    id: message
    anchors.fill: parent
    verticalContainer: buttons.vertical
    horizontalContainer: buttons.horizontal

    DialogPanel {
        spacing: Theme.gap

        // A wide picture is a scene and fills the card's width; any other is an emblem.
        Picture {
            readonly property bool isScene: slot.aspectRatio > 1.2

            width: parent.width
            height: isScene ? width / slot.aspectRatio : 320
            slot: message.image
            fillMode: isScene ? SpriteItem.Cover : SpriteItem.Fit
            radius: Theme.radius
            placeholder: Theme.cardInset
        }
        DialogTitle { text: message.txtTitle }
        DialogText { text: message.txtMessage }
        CallbackButtons { id: buttons }
    }
}
