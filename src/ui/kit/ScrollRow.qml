import QtQuick
import Quillory.UI

// A row that scrolls sideways when it is too wide.
Flickable {
    id: view

    default property alias content: row.data
    readonly property alias container: row
    property alias spacing: row.spacing
    property real padding: Theme.margin

    implicitHeight: row.implicitHeight
    contentWidth: row.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width + 1
    maximumFlickVelocity: 7000
    flickDeceleration: 4000

    Row {
        id: row
        leftPadding: view.padding
        rightPadding: view.padding
        spacing: Theme.gap
    }
}
