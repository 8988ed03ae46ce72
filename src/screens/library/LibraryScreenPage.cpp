/*
 * Shows the stories of the profile screen's categories, one category at a time. Build() makes a
 * tab for each category and lists the first one, and a tab change rebuilds the list through
 * PopuplateData(). Both read the categories from the game document when they run, and a tab's
 * index is the index of its category, so the two must keep the same order.
 */
#include "screens/library/LibraryScreenPage.h"

#include "core/GameManager.h"
#include "screens/actions/DynamicButtonActions.h"
#include "screens/settings/SettingScreen.h"
#include "ui/BackStackManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Screens::Library {
namespace {

const std::vector<AppData::ScreenWidget>& Categories()
{
    return GameManager::GetGameData().Document().screens.profile.categories;
}

} // namespace

void LibraryCategoryItemView::Init(const AppData::ScreenWidgetItem& widget)
{
    actionsList = widget.actions;
    image->Fetch(widget.image);
    txtTitle = widget.title;
    txtSummary = widget.excerpt;
    emit storyChanged();
}

void LibraryCategoryItemView::OnClickEvent()
{
    PlayClickSound();
    UI::DynamicButtonActions::RunActions(actionsList);
}

void LibraryScreenPage::OnCreated()
{
    BalancePage::OnCreated();
    tabsContainer->OnTabChanged.Add(this, [this](int index) { PopuplateData(index); });
}

void LibraryScreenPage::OnScreenInit(const QStringList& parameters)
{
    BalancePage::OnScreenInit(parameters);
    const auto& user = GameManager::GetGameData().Document().user;
    // Without a user in the document the id is left empty.
    txtUserID = user ? QString::number(user->id) : "";
    emit userChanged();
}

void LibraryScreenPage::Build()
{
    QStringList titles;
    for (const AppData::ScreenWidget& category : Categories()) titles.append(category.title);
    tabsContainer->Fill(titles, 0);
    PopuplateData(0);
}

void LibraryScreenPage::PopuplateData(int index)
{
    Utils::RemoveAllChildren(itemsContainer);
    // The old stories are gone by now, so an index without a category, such as 0 when there are
    // none, leaves the list empty.
    if (index < 0 || index >= std::ssize(Categories())) return;
    for (const AppData::ScreenWidgetItem& story : Categories()[index].items)
        Utils::Instantiate<LibraryCategoryItemView>(itemPrefab, itemsContainer)->Init(story);
}

void LibraryScreenPage::OnSettingsClickeEvent()
{
    PlayClickSound();
    Engine::Guarded(
        [] { UI::BackStackManager::Instance()->PushScene(Settings::SettingScreen::Instance(), true); });
}

} // namespace Quillory::Screens::Library
