import QtQuick
import QtQuick.Layouts
import Quillory.UI

// A card that leads somewhere: a glyph on a coloured tile, a title over a line of detail, and its children.
Pressable {
    id: row

    property alias iconName: glyph.name
    property alias tint: tile.color
    property alias detailKey: detail.textKey
    property alias arrowName: arrow.name
    default property alias trailing: end.data

    width: parent.width
    implicitHeight: content.implicitHeight + 2 * Theme.radius
    Accessible.description: detail.text

    background: Rectangle {
        radius: Theme.radius
        color: row.down ? Theme.surfaceRaised : Theme.surface
        border.width: 2
        border.color: Theme.hairline
    }

    RowLayout {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.radius
        width: row.width - Theme.radius - Theme.gap
        spacing: Theme.gap

        Rectangle {
            id: tile
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            radius: Theme.radiusSmall + 8
            color: Theme.accent

            Icon {
                id: glyph
                anchors.centerIn: parent
                size: 54
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: 6

            Label {
                width: parent.width
                text: row.text
                font.pixelSize: Theme.textBody + 2
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
            Label {
                id: detail
                width: parent.width
                color: Theme.textMuted
                font.pixelSize: Theme.textSmall
            }
        }
        Row { id: end }
        Icon {
            id: arrow
            name: "chevron_right"
            color: Theme.textMuted
        }
    }
}
