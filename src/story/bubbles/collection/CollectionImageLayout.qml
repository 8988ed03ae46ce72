import QtQuick
import Quillory.UI
import Quillory.Story

CollectionImageView {
    id: panel
    anchors.fill: parent

    Rectangle {
        anchors.fill: picture
        anchors.margins: -Theme.gapSmall
        radius: picture.radius + Theme.gapSmall
        color: Theme.card
    }
    CollectionPicture {
        id: picture
        anchors.centerIn: parent
        width: Math.min(panel.width - 3 * Theme.margin, (panel.height - 3 * Theme.headerHeight) * slot.aspectRatio)
        height: width / slot.aspectRatio
        radius: Theme.radius
        placeholder: Theme.surface
        view: panel
    }
}
