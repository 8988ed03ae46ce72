#pragma once

#include "ui/dialogs/SelectionItemView.h"

namespace Quillory::Screens::SelectionPopup {

/// One row of the support form's category picker. It is named after the category's index, and has no icon.
class SupportCategoryView : public Quillory::Screens::SelectionPopup::SelectionItemView {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Quillory::Screens::SelectionPopup
