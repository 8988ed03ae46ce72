import QtQuick
import Quillory.UI
import Quillory.Screens

CarouselWidgetView {
    id: tile
    width: 770
    height: 540

    HomeTile {
        view: tile

        TilePicture {
            anchors.fill: parent
            slot: tile.coverImage
            radius: Theme.radius
        }
        PictureShade { radius: Theme.radius }
        Column {
            x: Theme.radius
            y: parent.height - height - x
            width: parent.width - 2 * x

            Heading {
                width: parent.width
                text: tile.txtTitle
                maximumLineCount: 2
            }
            Label {
                width: parent.width
                text: tile.txtSummary
                maximumLineCount: 2
                font.pixelSize: Theme.textSmall
                opacity: 0.85
            }
        }
    }
}
