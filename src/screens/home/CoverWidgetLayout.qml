import QtQuick
import Quillory.UI
import Quillory.Screens

// Three to a line.
CoverWidgetView {
    id: tile
    width: parent ? Math.floor((parent.width - 2 * Theme.gap) / 3) : 0
    height: picture.height + 90

    HomeTile {
        view: tile

        TilePicture {
            id: picture
            width: tile.width
            height: width * 4 / 3
            slot: tile.coverImage
        }
        Label {
            y: picture.height + Theme.gapSmall
            width: parent.width
            text: tile.txtTitle
            maximumLineCount: 2
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
        }
    }
}
