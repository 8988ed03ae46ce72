import QtQuick
import Quillory.Platform
import Quillory.Story
import Quillory.UI

ChapterTitleCanvas {
    id: screen
    anchors.fill: parent

    backgroundCanvas: background

    Item {
        anchors.fill: parent

        InputShield {}

        Rectangle {
            id: background
            objectName: "backgroundCanvas"
            anchors.fill: parent
            color: "black"

            Picture {
                objectName: "imgBackground"
                anchors.fill: parent
                slot: screen.imgBackground
                focusY: 0.3
            }
            // Keeps the titles readable on any cover.
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.4; color: Qt.alpha(Theme.page, 0) }
                    GradientStop { position: 0.72; color: Qt.alpha(Theme.page, 0.82) }
                    GradientStop { position: 1; color: Theme.page }
                }
            }
        }

        SafeArea {
            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 2 * Theme.margin
                spacing: Theme.gap

                Heading {
                    width: parent.width
                    text: screen.txtGameTitle
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 76
                    // A long word shrinks the title rather than being broken.
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textHeading
                    maximumLineCount: 4
                    // Its box keeps the height of the size that it shrank from; the room is left above it.
                    verticalAlignment: Text.AlignBottom
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96
                    height: 6
                    radius: height / 2
                    color: Theme.accent
                    visible: screen.txtChapterTitle !== ""
                }
                Label {
                    width: parent.width
                    text: screen.txtChapterTitle
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.storyFont
                    font.pixelSize: Theme.textHeading
                    font.italic: true
                    lineHeight: Theme.titleLineHeight
                    maximumLineCount: 3
                }
                Item {
                    width: parent.width
                    height: Theme.margin
                }
                ProgressBar {
                    objectName: "progressBar"
                    width: parent.width
                    value: screen.progressBar
                }
                Label {
                    width: parent.width
                    height: Theme.margin
                    text: screen.txtLoadingStatus
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textMuted
                    font.pixelSize: Theme.textSmall
                }
            }
        }
    }
}
