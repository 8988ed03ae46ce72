import QtQuick
import Quillory.UI
import Quillory.Screens

Picture {
    radius: Theme.radiusSmall
    placeholder: Theme.surfaceRaised
}
