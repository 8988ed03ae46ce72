import QtQuick
import Quillory.Screens
import Quillory.UI

SupportCategoryView {
    id: category
    width: parent ? parent.width : 0
    height: face.height

    SelectionRow {
        id: face
        width: category.width
        view: category
    }
}
