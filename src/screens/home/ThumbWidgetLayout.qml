import QtQuick
import Quillory.UI
import Quillory.Screens

ThumbWidgetView {
    id: tile
    width: 220
    height: 310

    HomeTile {
        view: tile

        Rectangle {
            id: ring
            width: parent.width
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 5
            border.color: Theme.accent

            TilePicture {
                anchors.fill: parent
                anchors.margins: Theme.gapSmall
                slot: tile.coverImage
                radius: width / 2
            }
        }
        Label {
            y: ring.height + Theme.gapSmall
            width: parent.width
            text: tile.txtTitle
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textSmall
        }
    }
}
