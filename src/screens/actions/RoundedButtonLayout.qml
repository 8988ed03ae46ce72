import QtQuick
import Quillory.UI
import Quillory.Screens

DynamicButtonLayout {
    btnImage: Theme.accent
}
