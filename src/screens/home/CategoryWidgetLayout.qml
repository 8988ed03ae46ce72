import QtQuick
import Quillory.UI
import Quillory.Screens

CategoryWidgetView {
    id: tile
    width: 250
    height: 175

    HomeTile {
        view: tile

        TilePicture {
            anchors.fill: parent
            slot: tile.coverImage
        }
        PictureShade { radius: Theme.radiusSmall }
        Label {
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            text: tile.txtTitle
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            font.pixelSize: Theme.textSmall
            font.weight: Font.Bold
        }
    }
}
