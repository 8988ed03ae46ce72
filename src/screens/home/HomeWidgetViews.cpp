#include "screens/home/HomeWidgetViews.h"

#include "screens/actions/DynamicButtonActions.h"
#include "ui/audio/AudioManager.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Screens::Home {

void HomeWidgetContainerView::Init(const AppData::ScreenWidget& category)
{
    txtTitle = category.title;
    emit titleChanged();
    for (const AppData::ScreenWidgetItem& item : category.items)
        Utils::Instantiate<HomeWidgetBaseView>(itemPrefab, container)->Initialize(item);
}

void HomeWidgetBaseView::Initialize(const Item& widget)
{
    actionsList = widget.actions;
    coverImage->Fetch(PictureOf(widget));
    txtTitle = widget.title;
    txtCategory = widget.category;
    txtSummary = widget.excerpt;
    txtViews = widget.views;
    emit itemChanged();
}

void HomeWidgetBaseView::OnClickEvent()
{
    PlayClickSound();
    UI::DynamicButtonActions::RunActions(actionsList);
}

void RankWidgetView::Initialize(const Item& widget)
{
    HomeWidgetBaseView::Initialize(widget);
    txtRank = QString::number(parentItem()->childItems().indexOf(this) + 1);
    emit rankChanged();
}

} // namespace Quillory::Screens::Home
