import QtQuick
import Quillory.Platform
import Quillory.UI
import Quillory.Store

// The card of a store tile: its picture over its amount or, where it is wide, beside it. Children follow
// the amount and may take `parent.width`.
Rectangle {
    id: face

    required property StoreTile tile
    property bool dimmed: false
    default property alias details: column.data

    // A tile in a TileGrid takes its share of the row; anywhere else, give it a width.
    readonly property TileGrid grid: tile.parent as TileGrid
    readonly property bool wide: width > 520
    readonly property bool narrow: width < 280
    readonly property real inset: narrow ? Theme.gapSmall : Theme.gap
    readonly property real pictureSize: wide ? 210 : Math.max(0, Math.min(260, width - 2 * inset))

    width: tile.width
    implicitWidth: grid ? grid.tileWidth : 320
    implicitHeight: wide ? Math.max(pictureSize, column.height) + 2 * inset
                         : Theme.radius + pictureSize + column.height + Theme.gap
    radius: Theme.radius
    border.width: 2
    border.color: Theme.hairline
    gradient: Gradient {
        GradientStop { position: 0; color: face.dimmed ? Theme.tileDimmed : face.tile.hard ? Theme.tileHard : Theme.tileSoft }
        GradientStop { position: 1; color: face.dimmed ? Theme.tileDimmedEnd : Theme.surface }
    }

    data: [
        Picture {
            id: picture
            x: face.wide ? Theme.margin : (face.width - width) / 2
            y: face.wide ? (face.height - height) / 2 : Theme.radius
            width: face.pictureSize
            height: face.pictureSize
            scale: sprite.valid ? 1 : 0.6
            slot: face.tile.bg
            art: face.tile.hard ? "Icons/diamond" : "Icons/star"
            fillMode: SpriteItem.Fit
        },
        Column {
            id: column
            x: face.wide ? picture.x + picture.width + face.inset : face.inset
            y: face.wide ? (face.height - height) / 2 : picture.y + picture.height
            width: face.width - x - (face.wide ? Theme.margin : face.inset)
            spacing: Theme.gapSmall

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: face.narrow ? 8 : Theme.gapSmall

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: amount.font.pixelSize
                    height: width
                    slot: face.tile.rewardType
                    fillMode: SpriteItem.Fit
                }
                Label {
                    id: amount
                    text: face.tile.rewardAmount
                    font.pixelSize: face.narrow ? Theme.textLarge : face.wide ? Theme.textTitle : Theme.textHeading
                    font.weight: Font.ExtraBold
                }
            }
        }
    ]
}
