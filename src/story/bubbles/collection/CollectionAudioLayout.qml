import QtQuick
import Quillory.UI
import Quillory.Story

CollectionAudioView {
    anchors.fill: parent

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        height: sound.implicitHeight
        radius: Theme.radiusLarge
        color: Theme.card

        SoundStrip {
            id: sound
            anchors.fill: parent
        }
    }
}
