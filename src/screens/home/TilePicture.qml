import QtQuick
import Quillory.UI

Picture {
    radius: Theme.radiusSmall
    placeholder: Theme.surfaceRaised
}
