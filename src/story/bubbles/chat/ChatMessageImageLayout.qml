import QtQuick
import Quillory.UI
import Quillory.Story

ChatMessageImage {
    id: message
    height: balloon.height

    ChatBalloon {
        id: balloon
        width: widest - Theme.margin
        height: picture.height + 2 * picture.y

        CollectionPicture {
            id: picture
            x: 8
            y: 8
            width: balloon.width - 2 * x
            height: Math.max(340, Math.min(800, width / slot.aspectRatio))
            radius: balloon.radius - x
            view: message
            art: "Art/picture-pixelated"
        }
    }
}
