import QtQuick
import Quillory.UI

// The seconds that an advert still runs.
Rectangle {
    property alias seconds: number.text

    width: Theme.touchTarget - Theme.gapSmall
    height: width
    radius: width / 2
    color: Theme.glass
    border { width: 3; color: Theme.textMuted }

    Label {
        id: number
        objectName: "txtTimer"
        anchors.centerIn: parent
        font.weight: Font.Bold
    }
}
