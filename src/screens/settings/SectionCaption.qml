import QtQuick
import Quillory.UI

// The small heading over a group of rows or over a field.
Label {
    width: parent.width
    topPadding: Theme.gapSmall
    leftPadding: Theme.gapSmall
    shouldCapitalize: true
    color: Theme.textMuted
    font.pixelSize: Theme.textTiny + 1
    font.weight: Font.Bold
    font.letterSpacing: 2
}
