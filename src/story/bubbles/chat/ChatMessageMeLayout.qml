import QtQuick
import Quillory.Story

ChatMessageMe {
    id: message
    height: balloon.height

    ChatTextBalloon {
        id: balloon
        mine: true
        text: message.txtText
    }
}
