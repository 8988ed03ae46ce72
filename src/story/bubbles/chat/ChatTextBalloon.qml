import QtQuick
import Quillory.UI
import Quillory.Story

ChatBalloon {
    id: balloon

    property alias text: line.text

    width: Math.max(Theme.touchTarget, line.contentWidth + 2 * line.x)
    height: line.height + 2 * line.y

    Label {
        id: line
        x: 30
        y: 22
        width: balloon.widest - 2 * x
        elide: Text.ElideNone
        color: balloon.mine ? Theme.text : Theme.ink
        font.pixelSize: Theme.textBody + 3
        font.weight: balloon.mine ? Font.Medium : Font.Normal
    }
}
