import QtQuick
import Quillory.UI

// The ground of a chat message: the partner's at the left, the player's at the right.
Rectangle {
    id: balloon

    property bool mine: false
    readonly property real widest: 660

    x: mine ? parent.width - width - Theme.radius : Theme.radius
    radius: 40
    color: mine ? Theme.accent : Theme.card

    // The one sharp corner points at whoever wrote the message.
    Rectangle {
        x: balloon.mine ? balloon.width - width : 0
        anchors.bottom: parent.bottom
        width: balloon.radius
        height: balloon.radius
        radius: 8
        color: balloon.color
    }
}
