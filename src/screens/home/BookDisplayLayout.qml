import QtQuick
import Quillory.UI
import Quillory.Screens

BookDisplayScreen {
    id: sheet
    anchors.fill: parent
    animatingTransform: page
    restartPopup: restart
    onBookChanged: details.contentY = 0

    Backdrop {}
    Rectangle {
        id: page
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(parent.height - 2 * Theme.margin, details.implicitHeight + buttons.height + 3 * Theme.margin)
        radius: Theme.radiusLarge
        color: Theme.page

        // Squares the lower corners.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: page.radius
            color: page.color
        }
        ScrollColumn {
            id: details
            anchors.fill: parent
            anchors.bottomMargin: buttons.height + 3 * Theme.margin

            Picture {
                width: parent.width
                height: Math.min(1120, sheet.height - 680)
                slot: sheet.imgCover
                art: "Art/night"
                focusY: 0.3
                radius: page.radius
                flatBottom: true

                PictureShade { radius: 0; shade: page.color }
                Column {
                    x: Theme.margin
                    anchors.bottom: parent.bottom
                    width: parent.width - 2 * x

                    CategoryCaption { text: sheet.txtSeason; color: Theme.star }
                    Heading {
                        width: parent.width
                        text: sheet.txtTitle
                        font.pixelSize: Theme.textTitle
                        maximumLineCount: 3
                    }
                }
            }
            Label {
                x: Theme.margin
                width: parent.width - 2 * x
                text: sheet.txtDescription
                color: Theme.textMuted
                lineHeight: 1.2
            }
        }
        IconButton {
            x: parent.width - width - Theme.gap
            y: Theme.gap
            iconName: "close"
            textKey: "CLOSE"
            color: Theme.glass
            onClicked: sheet.OnCloseClickEvent()
        }
        Row {
            id: buttons
            x: Theme.margin
            y: parent.height - height - 1.5 * Theme.margin
            spacing: Theme.gap

            PrimaryButton {
                width: page.width - 2 * Theme.margin - again.width - Theme.gap
                iconName: "play_arrow"
                textKey: "READ"
                onClicked: sheet.OnReadClickEvent()
            }
            IconButton {
                id: again
                width: Theme.buttonHeight
                height: width
                iconName: "replay"
                textKey: "RESTART"
                onClicked: sheet.OnRestartClickEvent()
            }
        }
    }
    Backdrop {
        id: restart

        DialogPanel {
            spacing: Theme.gap

            DialogTitle { textKey: "RESTART_CHOICE" }
            PrimaryButton {
                width: parent.width
                textKey: "RESTART_CHAPTER"
                onClicked: sheet.OnRestartChapterClickEvent()
            }
            SecondaryButton {
                width: parent.width
                textKey: "RESTART_STORY"
                onClicked: sheet.OnRestartStoryClickEvent()
            }
            TextButton {
                width: parent.width
                textKey: "CANCEL"
                onClicked: sheet.OnRestartCancelClickEvent()
            }
        }
    }
}
