import QtQuick
import QtQuick.Layouts
import Quillory.UI

// A page's title, after a back button if it has one. Its children stand at the right end.
Item {
    id: header

    property alias title: heading.text
    property alias titleKey: heading.textKey
    property bool hasBackButton: false
    default property alias trailing: end.data

    signal back

    width: parent.width
    height: Theme.headerHeight

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: header.hasBackButton ? Theme.gap : Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        IconButton {
            visible: header.hasBackButton
            iconName: "arrow_back"
            textKey: "BACK"
            onClicked: header.back()
        }
        Heading {
            id: heading
            Layout.fillWidth: true
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textBody
            font.pixelSize: 56
        }
        Row {
            id: end
            spacing: Theme.gapSmall
        }
    }
}
