/*
 * Fills one row of a choice list and switches it on when tapped, with configured colours that
 * follow its on state.
 */
#include "ui/dialogs/SelectionItemView.h"

#include "core/Config.h"
#include "platform/engine/Failure.h"

namespace Quillory::Screens::SelectionPopup {

void SelectionItemView::Init(UI::ToggleGroup* group, const QString& id, const QString& languageName,
                             bool isOn, const Engine::Sprite& icon)
{
    SetGroup(group);
    // The popup reads the chosen id back from this object name.
    setObjectName(id);
    txtTitle = languageName;
    emit titleChanged();
    imgIcon->SetSprite(icon);
    imgIcon->SetActive(icon.IsValid());
    SetOn(isOn);
}

void SelectionItemView::OnClickEvent()
{
    // Has to come first: the popup's onTapped asks the group which row is on.
    SetOn(true);
    if (onTapped) Engine::Guarded(onTapped);
}

QColor SelectionItemView::IndicatorColor() const
{
    return Api::Config::GetColor(IsOn() ? "selectionPopup-selectedItem" : "selectionPopup-normalItem");
}

QColor SelectionItemView::TitleColor() const
{
    return Api::Config::GetColor(IsOn() ? "selectionPopup-selectedItem" : "selectionPopup-normalTitle");
}

} // namespace Quillory::Screens::SelectionPopup
