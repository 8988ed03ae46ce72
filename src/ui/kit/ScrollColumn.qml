import QtQuick
import Quillory.UI

// A column that scrolls, by drag and by wheel, when it is too long. Children may take `parent.width`.
Flickable {
    id: view

    default property alias content: column.data
    readonly property alias container: column
    property alias spacing: column.spacing
    property real sidePadding: 0
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding

    implicitHeight: column.implicitHeight
    contentWidth: width
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height + 1
    maximumFlickVelocity: 7000
    flickDeceleration: 4000
    clip: true

    Column {
        id: column
        x: view.sidePadding
        width: view.width - 2 * view.sidePadding
        spacing: Theme.gap
    }
}
