import QtQuick
import QtQuick.Layouts
import Quillory.UI

SelectionPopupScreen {
    id: list
    anchors.fill: parent
    animatingTransform: panel
    contentParent: rows
    itemPrefab: Component { SelectionItemLayout {} }

    Backdrop {}

    DialogPanel {
        id: panel

        DialogTitle { text: list.titleTxt }
        Column {
            id: rows
            width: parent.width
        }
        RowLayout {
            width: parent.width
            spacing: Theme.gap

            SecondaryButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                textKey: "CANCEL"
                onClicked: list.OnCancelClickEvent()
            }
            PrimaryButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                textKey: "OK"
                onClicked: list.OnOkClickEvent()
            }
        }
    }
}
