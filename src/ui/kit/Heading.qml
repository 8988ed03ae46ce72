import QtQuick
import Quillory.UI

Label {
    font.family: Theme.storyFont
    font.pixelSize: Theme.textHeading
    font.weight: Font.Bold
    lineHeight: Theme.titleLineHeight
    Accessible.role: Accessible.Heading
}
