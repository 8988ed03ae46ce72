/*
 * Turns a section of the home document into tiles: the container makes one from its prefab for
 * each item and hands it the item with the picture address chosen for the section's type. The tile
 * keeps its own texts and actions, so a later tap needs nothing from the container.
 */
#include "screens/home/HomeWidgetViews.h"

#include "screens/actions/DynamicButtonActions.h"
#include "ui/audio/AudioManager.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Screens::Home {

QString TilePicture(const QString& sectionType, const AppData::ScreenWidgetItem& item)
{
    // HomePageCanvas decodes ahead what this returns, so tiles must fetch the same address to
    // profit from it.
    if (sectionType == "carousel" || sectionType == "panel") return item.promotion;
    if (sectionType == "categories") return item.image;
    return item.thumb;
}

void HomeWidgetContainerView::Init(const AppData::ScreenWidget& category)
{
    txtTitle = category.title;
    emit titleChanged();
    for (const AppData::ScreenWidgetItem& item : category.items)
        Utils::Instantiate<HomeWidgetBaseView>(itemPrefab, container)
            ->Initialize(item, TilePicture(category.type, item));
}

void HomeWidgetBaseView::Initialize(const Item& widget, const QString& picture)
{
    actionsList = widget.actions;
    coverImage->Fetch(picture);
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

void RankWidgetView::Initialize(const Item& widget, const QString& picture)
{
    HomeWidgetBaseView::Initialize(widget, picture);
    // Needs the tile to be in its parent already: the third child gets "3".
    txtRank = QString::number(parentItem()->childItems().indexOf(this) + 1);
    emit rankChanged();
}

} // namespace Quillory::Screens::Home
