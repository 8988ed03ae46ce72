import QtQuick
import Quillory.UI
import Quillory.Screens

DynamicButtonLayout {
    btnImage: "transparent"
    padding: Theme.gapSmall
}
