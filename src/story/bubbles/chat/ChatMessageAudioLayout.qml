import QtQuick
import Quillory.Story

CollectionAudioView {
    height: balloon.height

    ChatBalloon {
        id: balloon
        width: 560
        height: sound.implicitHeight

        SoundStrip {
            id: sound
            anchors.fill: parent
        }
    }
}
