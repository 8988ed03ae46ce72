/*
 * Fills a modal list with rows and reports the one that is picked. Display drops the former rows,
 * stores the callbacks and pushes the screen. A tapped row calls OnOkClickEvent, which finds the
 * choice through the toggle group, reports its id and closes the modal.
 */
#include "ui/dialogs/SelectionPopupScreen.h"

#include "ui/BackStackManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/SelectionItemView.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Screens::SelectionPopup {

void SelectionPopupScreen::Display(const QString& title, const std::vector<SelectionItem>& itemsList,
                                   int selectedItem, Selected onSelection, std::function<void()> onCancel)
{
    Utils::RemoveAllChildren(contentParent);
    OnItemSelected = std::move(onSelection);
    OnCancel = std::move(onCancel);
    titleTxt = title;
    emit titleChanged();

    // The preselection goes by position: with selectedItem 1 the second row starts on, and with -1
    // none does.
    for (int index = 0; const SelectionItem& item : itemsList) {
        auto* row = Utils::Instantiate<SelectionItemView>(itemPrefab, contentParent);
        row->Init(&toggleGroup, item.ID, item.title, index++ == selectedItem, item.icon);
        row->onTapped = [this] { OnOkClickEvent(); };
    }
    UI::BackStackManager::Instance()->PushModal(this);
}

void SelectionPopupScreen::Display(const QString& title, const QStringList& itemsList, int selectedItem,
                                   Selected onSelection, std::function<void()> onCancel)
{
    std::vector<SelectionItem> items;
    // The size is read before the entry is added, so the first caption gets the id "0" and the
    // second "1".
    for (const QString& caption : itemsList) items.push_back({QString::number(items.size()), caption});
    Display(title, items, selectedItem, std::move(onSelection), std::move(onCancel));
}

void SelectionPopupScreen::OnOkClickEvent()
{
    PlayClickSound();
    // The row has switched itself on before calling, so this is the new choice.
    const UI::Toggle* chosen = toggleGroup.ActiveToggle();
    if (chosen && OnItemSelected) Engine::Guarded([&] { OnItemSelected(chosen->objectName()); });
    UI::BackStackManager::Instance()->CloseModal(this);
}

void SelectionPopupScreen::OnCancelClickEvent()
{
    PlayClickSound();
    if (OnCancel) Engine::Guarded(OnCancel);
    UI::BackStackManager::Instance()->CloseModal(this);
}

} // namespace Quillory::Screens::SelectionPopup
