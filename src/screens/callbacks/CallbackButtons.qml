import QtQuick
import QtQuick.Layouts
import Quillory.UI

// The two places for a callback's buttons, of which it fills one.
Column {
    readonly property alias vertical: column
    readonly property alias horizontal: row

    width: parent.width
    topPadding: Theme.gapSmall

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gapSmall
    }
    RowLayout {
        id: row
        width: parent.width
        spacing: Theme.gapSmall
    }
}
