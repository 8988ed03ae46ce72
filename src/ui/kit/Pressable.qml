import QtQuick
import QtQuick.Templates as T
import Quillory.UI

// The base of all that can be tapped. Its `text` is its accessible name, whether or not it is shown.
T.AbstractButton {
    id: control

    property alias textKey: localized.localizedKey
    property alias shouldCapitalize: localized.shouldCapitalize

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    text: localized.text
    scale: down ? 0.97 : 1
    opacity: down ? 0.85 : 1
    hoverEnabled: false
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: text

    LocalizedLabel {
        id: localized
        active: localizedKey !== ""
        shouldCapitalize: false
    }
}
