import QtQuick
import Quillory.Story
import Quillory.UI

// The whole text is laid out from the start, in no colour, and the typed part is drawn as its selection. So
// the size is final at once, and no word moves to another line while it is typed.
TextTypewriterEffect {
    id: effect

    property alias color: edit.selectedTextColor
    property alias font: edit.font
    property alias horizontalAlignment: edit.horizontalAlignment

    implicitHeight: edit.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: wholeText
    onShownLengthChanged: edit.select(0, Math.min(shownLength, edit.length))

    TextEdit {
        id: edit
        width: effect.width
        enabled: false
        readOnly: true
        text: effect.wholeText
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        persistentSelection: true
        color: "transparent"
        selectionColor: "transparent"
        selectedTextColor: Theme.ink
        font.family: Theme.font
        font.pixelSize: Theme.textLarge - 2
    }
}
