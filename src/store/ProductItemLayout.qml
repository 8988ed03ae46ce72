import QtQuick
import Quillory.UI
import Quillory.Store

ProductItemView {
    id: pack

    // Blue, green, orange, red, purple and salmon.

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    TileFace {
        id: face
        tile: pack
    }
    Rectangle {
        objectName: "ribbon"
        anchors.right: parent.right
        width: Math.min(pack.width - Theme.gap, caption.implicitWidth + 2 * Theme.gap)
        height: 48
        visible: pack.hasRibbon
        radius: height / 2
        color: Theme.ribbons[pack.ribbonIndex]

        Label {
            id: caption
            anchors.fill: parent
            anchors.leftMargin: Theme.gapSmall
            anchors.rightMargin: Theme.gapSmall
            text: pack.txtRibbon
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            font.pixelSize: face.narrow ? Theme.textTiny - 2 : Theme.textTiny + 2
            font.weight: Font.Bold
        }
    }
}
