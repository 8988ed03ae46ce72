import QtQuick
import Quillory.UI
import Quillory.Story

ChatMessageNarrative {
    id: message
    height: line.height + 2 * line.y

    Rectangle {
        anchors.centerIn: line
        width: line.contentWidth + 2 * Theme.radius
        height: line.height + 2 * 20
        radius: Theme.radius
        color: Theme.hairline
    }
    Label {
        id: line
        x: 100
        y: 34
        width: message.width - 2 * x
        text: message.txtText
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.storyFont
        font.pixelSize: Theme.textBody + 2
        font.italic: true
    }
}
