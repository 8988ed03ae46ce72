import QtQuick
import Quillory.Screens
import Quillory.UI

LibraryCategoryItemView {
    id: story
    width: parent ? parent.width : 0
    height: 328

    Pressable {
        anchors.fill: parent
        text: story.txtTitle
        onClicked: story.OnClickEvent()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surface
        }
        Picture {
            id: cover
            x: 20
            y: 20
            width: 216
            height: 288
            slot: story.image
            radius: Theme.radiusSmall
            placeholder: Theme.surfaceRaised
        }
        Column {
            x: cover.x + cover.width + Theme.gap + 4
            width: parent.width - x - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gapSmall

            Heading {
                width: parent.width
                text: story.txtTitle
                maximumLineCount: 2
                font.pixelSize: Theme.textLarge + 2
            }
            Label {
                width: parent.width
                text: story.txtSummary
                color: Theme.textMuted
                maximumLineCount: 5
                font.pixelSize: Theme.textSmall - 1
            }
        }
    }
}
