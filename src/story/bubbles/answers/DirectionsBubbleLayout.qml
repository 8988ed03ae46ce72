import QtQuick
import Quillory.Story

// A cross of four buttons.
DirectionsBubbleView {
    id: cross
    width: parent.width
    height: 500

    DirectionLayout {
        objectName: "Up"
        anchors.horizontalCenter: cross.horizontalCenter
        anchors.top: cross.top
        iconName: "arrow_upward"
    }
    DirectionLayout {
        objectName: "Left"
        x: cross.width / 2 - width - 150
        anchors.verticalCenter: cross.verticalCenter
        iconName: "arrow_back"
    }
    DirectionLayout {
        objectName: "Right"
        x: cross.width / 2 + 150
        anchors.verticalCenter: cross.verticalCenter
        iconName: "arrow_forward"
    }
    DirectionLayout {
        objectName: "Down"
        anchors.horizontalCenter: cross.horizontalCenter
        anchors.bottom: cross.bottom
        iconName: "arrow_downward"
    }
}
