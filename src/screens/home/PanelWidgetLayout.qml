import QtQuick
import Quillory.UI
import Quillory.Screens

PanelWidgetView {
    id: tile
    width: parent ? parent.width : 0
    height: texts.y + texts.height + Theme.radius

    HomeTile {
        view: tile

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surface
        }
        TilePicture {
            id: picture
            width: parent.width
            height: 460
            slot: tile.coverImage
            radius: Theme.radius
            flatBottom: true
        }
        Column {
            id: texts
            x: Theme.radius
            y: picture.height + Theme.radius
            width: parent.width - 2 * x
            spacing: Theme.gapSmall

            CategoryCaption { text: tile.txtCategory }
            Heading {
                width: parent.width
                text: tile.txtTitle
            }
            Label {
                width: parent.width
                text: tile.txtSummary
                color: Theme.textMuted
                maximumLineCount: 4
                lineHeight: 1.15
                font.pixelSize: Theme.textSmall
            }
            ViewCount { text: tile.txtViews }
        }
    }
}
