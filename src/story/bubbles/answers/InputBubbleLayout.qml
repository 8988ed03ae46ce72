import QtQuick
import Quillory.Story
import Quillory.UI

InputBubbleView {
    id: input
    anchors.fill: parent
    inputField: field

    DialogPanel {
        DialogTitle { text: input.txtLabel }
        TextField {
            id: field
            objectName: "storyInput"
            width: parent.width
            maximumLength: 40
            horizontalAlignment: TextInput.AlignHCenter
            Accessible.name: input.txtLabel
            onAccepted: input.OnOkClickEvent()
            onVisibleChanged: if (visible) forceActiveFocus()
        }
        PrimaryButton {
            width: parent.width
            textKey: "OK"
            onClicked: input.OnOkClickEvent()
        }
    }
}
