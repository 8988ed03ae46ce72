import QtQuick
import Quillory.UI
import Quillory.Integrations

StandInDialog {
    id: question
    objectName: "StandInQuestion"
    anchors.fill: parent
    z: Theme.orderSystem

    Backdrop {}

    DialogPanel {
        StandInBadge { anchors.horizontalCenter: parent.horizontalCenter }
        DialogTitle { textKey: question.titleKey }
        DialogText { textKey: question.textKey }
        PrimaryButton {
            width: parent.width
            textKey: question.acceptKey
            onClicked: question.Answer(true)
        }
        SecondaryButton {
            width: parent.width
            textKey: "CANCEL"
            onClicked: question.Answer(false)
        }
    }
}
