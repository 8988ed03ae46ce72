import QtQuick
import Quillory.UI

Label {
    font.family: Theme.storyFont
    font.pixelSize: Theme.textHeading
    font.weight: Font.Bold
    Accessible.role: Accessible.Heading
}
