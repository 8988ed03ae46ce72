import QtQuick
import Quillory.UI

Heading {
    width: parent.width
    color: Theme.ink
    horizontalAlignment: Text.AlignHCenter
}
