import QtQuick
import Quillory.UI

SelectionItemView {
    id: row
    width: parent ? parent.width : 0
    height: face.implicitHeight

    SelectionRow {
        id: face
        anchors.fill: parent
        view: row
    }
}
