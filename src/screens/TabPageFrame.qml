import QtQuick
import Quillory.Platform
import Quillory.Screens
import Quillory.UI

// The ground and header of the rewards page and the library. Its children go between header and tab bar.
PageBackground {
    id: frame

    property alias page: header.page
    property alias titleKey: header.titleKey
    property real topInset
    property real bottomInset
    default property alias content: body.data

    SafeArea {
        BalanceHeader {
            id: header
            y: frame.topInset
        }
        Item {
            id: body
            anchors.fill: parent
            anchors.topMargin: header.y + header.height
            anchors.bottomMargin: frame.bottomInset
        }
    }
}
