import QtQuick
import QtQuick.Templates as T
import Quillory.UI

// One line of input, for a white card or, with `dark`, for a page.
T.TextField {
    id: field

    property bool dark: false
    property alias placeholderKey: hint.textKey
    property alias placeholder: hint.text

    implicitHeight: Theme.buttonHeight
    leftPadding: Theme.radius
    rightPadding: Theme.radius
    verticalAlignment: TextInput.AlignVCenter
    color: dark ? Theme.text : Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.textBody
    Accessible.name: placeholder
    // A hidden field that kept the focus would go on taking keys.
    onVisibleChanged: if (!visible) focus = false

    background: FieldBackground {
        dark: field.dark
        focused: field.activeFocus
    }

    Label {
        id: hint
        anchors.fill: parent
        anchors.leftMargin: field.leftPadding
        anchors.rightMargin: field.rightPadding
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        color: field.dark ? Theme.textMuted : Theme.inkMuted
        visible: field.length === 0 && field.preeditText === ""
    }
}
