import QtQuick
import Quillory.UI
import Quillory.Screens

CardWidgetView {
    id: tile
    width: 340
    height: 590

    HomeTile {
        view: tile

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: radius
            radius: Theme.radius
            color: Theme.card
        }
        TilePicture {
            id: picture
            width: parent.width
            height: 390
            slot: tile.coverImage
            radius: Theme.radius
            flatBottom: true
        }
        Column {
            x: Theme.gap
            y: picture.height + 18
            width: parent.width - 2 * x
            spacing: 4

            CategoryCaption { text: tile.txtCategory }
            Heading {
                width: parent.width
                text: tile.txtTitle
                color: Theme.ink
                maximumLineCount: 2
                font.pixelSize: Theme.textBody
            }
        }
        ViewCount {
            x: Theme.gap
            y: parent.height - height - 20
            text: tile.txtViews
            color: Theme.inkMuted
        }
    }
}
