import QtQuick
import Quillory.UI
import Quillory.Screens

RankWidgetView {
    id: tile
    width: parent ? parent.width : 0
    height: 216

    HomeTile {
        view: tile

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.surface
        }
        Label {
            id: rank
            anchors.verticalCenter: parent.verticalCenter
            width: 112
            text: tile.txtRank
            color: Theme.star
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textTitle
            font.weight: Font.Black
        }
        TilePicture {
            id: picture
            anchors.left: rank.right
            anchors.verticalCenter: parent.verticalCenter
            width: 135
            height: 180
            slot: tile.coverImage
        }
        Column {
            anchors.left: picture.right
            anchors.right: parent.right
            anchors.margins: Theme.radius
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            CategoryCaption { text: tile.txtCategory }
            Heading {
                width: parent.width
                text: tile.txtTitle
                maximumLineCount: 2
                font.pixelSize: Theme.textLarge
            }
            ViewCount { text: tile.txtViews }
        }
    }
}
