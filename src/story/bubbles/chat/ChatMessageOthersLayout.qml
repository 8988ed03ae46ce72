import QtQuick
import Quillory.Story

ChatMessageOthers {
    id: message
    height: balloon.height

    ChatTextBalloon {
        id: balloon
        mine: false
        text: message.txtText
    }
}
