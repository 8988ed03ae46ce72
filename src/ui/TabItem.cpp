/*
 * Fills a row with tabs and reports the player's switch to another tab through the row's event.
 */
#include "ui/TabItem.h"

#include "ui/util/SceneUtils.h"

namespace Quillory::UI {

void TabItem::Init(const QString& category, int index)
{
    this->index = index;
    categoryText = category.toUpper();
    emit categoryChanged();
}

void TabItem::OnClickEvent()
{
    if (IsOn()) return;
    // Switched on before the event, so listeners find the group's earlier tab already off.
    SetOn(true);
    Engine::Guarded([this] { Engine::FindInParents<TabRow>(this)->OnTabChanged.Raise(index); });
}

void TabRow::Fill(const QStringList& categories, int selected)
{
    Utils::RemoveAllChildren(container);
    for (int index = 0; index < categories.size(); ++index) {
        auto* tab = Utils::Instantiate<TabItem>(tabPrefab, container);
        // The group must be set before SetSelected, or it would not know which tab is on.
        tab->SetGroup(&group);
        tab->Init(categories[index], index);
        if (index == selected) tab->SetSelected();
    }
}

} // namespace Quillory::UI
