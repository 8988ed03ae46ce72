import QtQuick
import Quillory.Story
import Quillory.UI

CallModeSubView {
    id: call
    objectName: "call"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.pageGlow }
            GradientStop { position: 0.6; color: Qt.alpha(Theme.page, 0.97) }
            GradientStop { position: 1; color: Qt.alpha(Theme.page, 0.85) }
        }
    }
    Column {
        x: Theme.margin
        y: 0.14 * parent.height
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gapSmall

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: width
            radius: width / 2
            color: Theme.hairline

            Picture {
                anchors.fill: parent
                anchors.margins: Theme.gap
                slot: call.thumbnail
                radius: width / 2
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 104
                height: width
                radius: width / 2
                color: Theme.success

                Icon {
                    anchors.centerIn: parent
                    name: "call"
                    size: 56
                }
            }
        }
        Heading {
            width: parent.width
            topPadding: Theme.gap
            text: call.txtTitle
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textTitle
        }
        Label {
            width: parent.width
            text: call.txtPhone
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
