import QtQuick
import Quillory.UI

// Stands for a video. It has no play button, since nothing plays.
Rectangle {
    radius: Theme.radius
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.surfaceRaised }
        GradientStop { position: 1; color: Theme.page }
    }

    Icon {
        id: glyph
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.gap
        name: "videocam"
        size: 120
        color: Theme.accent
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: glyph.bottom
        textKey: "MEDIA_VIDEO"
        font.weight: Font.DemiBold
    }
}
