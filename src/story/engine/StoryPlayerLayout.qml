import QtQuick
import Quillory.Platform
import Quillory.Story
import Quillory.UI

StoryPlayer {
    anchors.fill: parent
    blackTransition: curtain
    tapToContinue: hint

    Rectangle {
        anchors.fill: parent
        color: "black"

        InputShield {}

        ClassicStoryLayout {}

        // The chat
        ChatStoryLayout {}
        SmsStoryView {}
    }

    // Neither the hint nor the curtain takes a tap.
    SafeArea {
        Rectangle {
            id: hint
            objectName: "tapToContinue"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gapSmall
            width: hintRow.width + 2 * Theme.gap
            height: 60
            radius: height / 2
            color: Theme.glass
            opacity: 0

            Row {
                id: hintRow
                anchors.centerIn: parent
                spacing: Theme.gapSmall

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "touch_app"
                    size: 36
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    textKey: "TAP_TO_CONTINUE"
                    font.pixelSize: Theme.textSmall
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    Rectangle {
        id: curtain
        objectName: "blackTransition"
        anchors.fill: parent
        color: "black"
    }
}
