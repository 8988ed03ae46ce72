import QtQuick
import Quillory.Story

CollectionVideoView {
    height: balloon.height

    ChatBalloon {
        id: balloon
        width: 520
        height: 310

        VideoCard {
            anchors.fill: parent
            anchors.margins: 8
        }
    }
}
