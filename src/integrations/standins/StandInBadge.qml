import QtQuick
import Quillory.UI

// Tells a stand-in from the service that it stands in for.
Rectangle {
    width: caption.implicitWidth + 2 * Theme.gap
    height: caption.implicitHeight + 2 * Theme.gapSmall
    radius: height / 2
    color: Theme.star

    Label {
        id: caption
        anchors.centerIn: parent
        textKey: "STAND_IN"
        shouldCapitalize: true
        color: Theme.ink
        font { pixelSize: Theme.textSmall; weight: Font.Bold; letterSpacing: 2 }
    }
}
