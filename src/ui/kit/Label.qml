import QtQuick
import Quillory.UI

// Text that wraps, and elides where it is given a height or a line count. Set `text` or `textKey`.
Text {
    property alias textKey: localized.localizedKey
    property alias shouldCapitalize: localized.shouldCapitalize

    text: localized.text
    // Rich text would fetch the pictures that a server's text names.
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.textBody
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    LocalizedLabel {
        id: localized
        active: localizedKey !== ""
        shouldCapitalize: false
    }
}
