import QtQuick
import Quillory.Story

// A direction is echoed without words: it leaves no empty balloon behind.
ChatMessageMe {
    id: message
    height: balloon.visible ? balloon.height : 0

    ChatTextBalloon {
        id: balloon
        visible: message.txtText !== ""
        mine: true
        text: message.txtText
    }
}
