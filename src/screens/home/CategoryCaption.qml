import QtQuick
import Quillory.UI

// The small line over a title.
Label {
    width: parent.width
    maximumLineCount: 1
    color: Theme.accent
    font.pixelSize: Theme.textTiny
    font.weight: Font.Bold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 2
}
