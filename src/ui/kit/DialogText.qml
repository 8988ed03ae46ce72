import QtQuick
import Quillory.UI

Label {
    width: parent.width
    color: Theme.inkMuted
    horizontalAlignment: Text.AlignHCenter
    lineHeight: 1.15
}
