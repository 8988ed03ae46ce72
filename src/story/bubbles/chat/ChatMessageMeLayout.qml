import QtQuick
import Quillory.Story

// A direction is echoed without words: it leaves no empty balloon behind. Its height must not follow the
// balloon's visibility, which is also lost while the chat is out of sight.
ChatMessageMe {
    id: message

    readonly property bool hasWords: txtText !== ""

    height: hasWords ? balloon.height : 0

    ChatTextBalloon {
        id: balloon
        visible: message.hasWords
        mine: true
        text: message.txtText
    }
}
