/*
 * Builds the tab bar from the game data and steers the screen stack. Init sets the look at once,
 * but the tabs wait for the remote icons; OnImagesLoaded then creates them and either clicks the
 * preselected tab or only marks the page that is open. A tab's click comes back through
 * OpenScreen, which clears the marks and changes the stack before the tab marks itself.
 */
#include "ui/tapbar/TapBarMenu.h"

#include "core/GameManager.h"
#include "ui/BackStackManager.h"
#include "ui/assets/AssetCache.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::UI::TapBar {

void TapBarMenu::Init(const QObject* owner, std::function<void()> onReady)
{
    const AppData::TapBar& tapbar = GameManager::GetGameData().Document().tapbar;
    isAtBottom = tapbar.ui.position == "bottom";
    background = Tint::Plain(tapbar.ui.backgroundColor).SetGradient(tapbar.ui.backgroundColorGradient);
    emit lookChanged();

    Helpers::AssetBatch icons;
    for (const AppData::TapBarItem& item : tapbar.items)
        for (const QString& image : {item.icon.default_.image, item.icon.selected.image})
            if (IsRemoteIcon(image)) icons.AddPicture(image);
    // The scene on top is noted now, so that OnImagesLoaded can tell whether the player has moved
    // on during the wait. The result of the batch is ignored: the tabs are built either way.
    const auto finish = [this, onReady, screenAtInit = BackStackManager::Instance()->PeekScene()](bool) {
        OnImagesLoaded(screenAtInit);
        if (onReady) onReady();
    };
    Helpers::AssetCache::Instance()->EnqueueResAndWait(owner, icons, finish);
}

void TapBarMenu::OnImagesLoaded(const CustomCanvasSceneObject* screenAtInit)
{
    Utils::RemoveAllChildren(tapbarItemContainer);
    // The list points to the tabs just removed, so it has to be emptied with them.
    tapBarItems.clear();
    TapBarItemView* selected = nullptr;
    for (const AppData::TapBarItem& item : GameManager::GetGameData().Document().tapbar.items) {
        auto* tab = Utils::Instantiate<TapBarItemView>(tapbarItemPrefab, tapbarItemContainer);
        tab->Init(item);
        tapBarItems.append(tab);
        // The first tab is the default; one whose state is "selected" takes over, and of several
        // the last wins.
        if (!selected || item.state == "selected") selected = tab;
    }
    if (!selected) return;

    // Late icons must not close the sheet or the story that the player has opened from the home page.
    const BackStackManager* stack = BackStackManager::Instance();
    const bool isIdleAtHome = stack->PeekScene() == homePage && !stack->HasModalOpen();
    if (stack->PeekScene() == screenAtInit || isIdleAtHome) return selected->OnClickEvent();
    MarkOpenPage();
}

void TapBarMenu::MarkOpenPage()
{
    const BackStackManager* stack = BackStackManager::Instance();
    // The library is looked for before the rewards; with neither on the stack, home counts as
    // open.
    const QString openPage = stack->ContainsScene(libraryPage)   ? "library"
                             : stack->ContainsScene(rewardsPage) ? "rewards"
                                                                 : "homepage";
    for (TapBarItemView* tab : std::as_const(tapBarItems))
        tab->EnableDisableSelected(tab->Target() == openPage);
}

void TapBarMenu::ResetSelectedState()
{
    for (TapBarItemView* tab : std::as_const(tapBarItems)) tab->EnableDisableSelected(false);
}

void TapBarMenu::OpenScreen(const QString& screenName)
{
    ResetSelectedState();
    BackStackManager* stack = BackStackManager::Instance();
    const bool isHomeOnTop = stack->PeekScene() == homePage;
    if (screenName == "homepage" && !isHomeOnTop) stack->ReplaceAllScenes(homePage);

    // Home, or an unknown name, gives no page here, so nothing more is opened. From home a page is
    // pushed; from elsewhere it replaces.
    auto* page = screenName == "rewards" ? rewardsPage : screenName == "library" ? libraryPage : nullptr;
    if (page) isHomeOnTop ? stack->PushScene(page, true) : stack->ReplaceScene(page, 1);
}

} // namespace Quillory::UI::TapBar
