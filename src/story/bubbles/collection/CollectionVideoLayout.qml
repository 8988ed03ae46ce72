import QtQuick
import Quillory.UI
import Quillory.Story

CollectionVideoView {
    anchors.fill: parent

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: width * 0.6
        radius: Theme.radius + Theme.gapSmall
        color: Theme.card

        VideoCard {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
        }
    }
}
