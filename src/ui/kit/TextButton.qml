import QtQuick
import Quillory.UI

PillButton {
    textColor: Theme.accent
}
