import QtQuick
import Quillory.UI

PillButton {
    outline: Theme.accent
    textColor: Theme.accent
}
