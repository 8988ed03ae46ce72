import QtQuick
import Quillory.UI

Rectangle {
    property bool dark: false
    property bool focused: false

    radius: Theme.radiusSmall + 4
    color: dark ? Theme.surface : Theme.cardInset
    border.width: 3
    border.color: focused ? Theme.accent : dark ? Theme.hairline : Theme.cardLine
}
