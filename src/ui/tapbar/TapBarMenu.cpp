#include "ui/tapbar/TapBarMenu.h"

#include "core/GameManager.h"
#include "ui/BackStackManager.h"
#include "ui/assets/AssetCache.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::UI::TapBar {

void TapBarMenu::Init()
{
    const AppData::TapBar& tapbar = GameManager::GetGameData().Document().tapbar;
    isAtBottom = tapbar.ui.position == "bottom";
    background = Tint::Plain(tapbar.ui.backgroundColor).SetGradient(tapbar.ui.backgroundColorGradient);
    emit lookChanged();

    Helpers::AssetBatch icons;
    for (const AppData::TapBarItem& item : tapbar.items)
        for (const QString& image : {item.icon.default_.image, item.icon.selected.image})
            if (IsRemoteIcon(image)) icons.AddPicture(image);
    Helpers::AssetCache::Instance()->EnqueueResAndWait(this, icons, [this](bool) { OnImagesLoaded(); });
}

void TapBarMenu::OnImagesLoaded()
{
    Utils::RemoveAllChildren(tapbarItemContainer);
    tapBarItems.clear();
    TapBarItemView* selected = nullptr;
    for (const AppData::TapBarItem& item : GameManager::GetGameData().Document().tapbar.items) {
        auto* tab = Utils::Instantiate<TapBarItemView>(tapbarItemPrefab, tapbarItemContainer);
        tab->Init(item);
        tapBarItems.append(tab);
        if (!selected || item.state == "selected") selected = tab;
    }
    if (selected) selected->OnClickEvent();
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

    auto* page = screenName == "rewards" ? rewardsPage : screenName == "library" ? libraryPage : nullptr;
    if (page) isHomeOnTop ? stack->PushScene(page, true) : stack->ReplaceScene(page, 1);
}

} // namespace Quillory::UI::TapBar
