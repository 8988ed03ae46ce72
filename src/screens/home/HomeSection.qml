import QtQuick
import Quillory.UI
import Quillory.Screens

// A section's title, with its children beneath.
HomeWidgetContainerView {
    id: section

    default property alias content: column.data

    width: parent ? parent.width : 0
    height: column.height

    Column {
        id: column
        width: section.width
        spacing: Theme.gap - 6

        Heading {
            x: Theme.margin
            width: parent.width - 2 * x
            visible: text !== ""
            text: section.txtTitle
            maximumLineCount: 2
            font.pixelSize: Theme.textHeading - 4
        }
    }
}
