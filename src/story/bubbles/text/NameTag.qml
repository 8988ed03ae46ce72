import QtQuick
import Quillory.UI

// The speaker's name, astride the top edge of a card.
Rectangle {
    property alias name: label.text

    y: -height / 2
    width: label.width + 2 * Theme.radius
    height: 68
    radius: height / 2
    visible: name !== ""

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 440)
        wrapMode: Text.NoWrap
        font.pixelSize: Theme.textBody - 2
        font.weight: Font.Bold
    }
}
