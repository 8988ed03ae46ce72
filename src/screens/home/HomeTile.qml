import QtQuick
import Quillory.UI
import Quillory.Screens

// The face of a tile, all of which takes the tap.
Pressable {
    required property HomeWidgetBaseView view

    anchors.fill: parent
    text: view.txtTitle
    onClicked: view.OnClickEvent()
}
