import QtQuick
import QtQuick.Templates as T
import Quillory.UI

// Several lines of input on a page. It grows with its text.
T.TextArea {
    id: field

    property alias placeholder: hint.text
    property alias placeholderColor: hint.color

    implicitHeight: Math.max(400, contentHeight + topPadding + bottomPadding)
    padding: Theme.radius
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.textBody
    Accessible.name: placeholder
    // A hidden field that kept the focus would go on taking keys.
    onVisibleChanged: if (!visible) focus = false

    background: FieldBackground {
        dark: true
        focused: field.activeFocus
    }

    Label {
        id: hint
        anchors.fill: parent
        anchors.margins: field.padding
        visible: field.length === 0 && field.preeditText === ""
    }
}
