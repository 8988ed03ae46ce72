/*
 * Shows one tab as the server describes it: title, badge, and an icon with its tint for the
 * selected or the default state. Init stores the item and has to precede EnableDisableSelected,
 * which takes the icon from it. A click goes through TapBarMenu, which moves the screen stack.
 */
#include "ui/tapbar/TapBarItemView.h"

#include "core/TextUtils.h"
#include "ui/assets/AssetCache.h"
#include "ui/tapbar/TapBarMenu.h"

namespace Quillory::UI::TapBar {

Tint Tint::Plain(const QString& color)
{
    return {Utils::GetColor(color), Utils::GetColor(color)};
}

Tint& Tint::SetGradient(const std::optional<AppData::TapBarGradient>& gradient)
{
    // Replaces both colours and the direction together; a direction other than "vertical" leaves
    // isVertical false.
    if (gradient && gradient->start != gradient->end)
        *this = {Utils::GetColor(gradient->start), Utils::GetColor(gradient->end),
                 gradient->direction == "vertical"};
    return *this;
}

void TapBarItemView::Init(const AppData::TapBarItem& item)
{
    this->item = item;
    txtTitle = item.label;
    InitBadge(item.badge);
    emit itemChanged();
}

void TapBarItemView::InitBadge(const AppData::TapBarBadge& badgeUI)
{
    // A badge without a background colour counts as absent.
    badgeObject = !badgeUI.backgroundColor.isEmpty();
    badgeImage = Utils::GetColor(badgeUI.backgroundColor);
    txtBadgeColor = Utils::GetColor(badgeUI.color);
    txtBadge = badgeUI.content;
}

void TapBarItemView::EnableDisableSelected(bool isSelected)
{
    this->isSelected = isSelected;
    LoadIcon(isSelected ? item.icon.selected : item.icon.default_);
    // Announces iconGradient as well, so LoadIcon has to run before it.
    emit selectionChanged();
}

void TapBarItemView::LoadIcon(const AppData::TapBarIconUI& state)
{
    if (IsRemoteIcon(state.image))
        Helpers::AssetCache::Instance()->LoadSpriteIntoImage(icon, state.image);
    else
        icon->SetSprite(Engine::Sprite::Packaged("Icons/" + state.image));
    iconGradient = Tint::Plain(state.color).SetGradient(state.gradient);
}

void TapBarItemView::OnClickEvent()
{
    if (item.actions.empty()) return;
    Engine::Guarded([this] { TapBarMenu::Instance()->OpenScreen(Target()); });
    // Comes after OpenScreen, which switches all tabs off.
    EnableDisableSelected(true);
}

} // namespace Quillory::UI::TapBar
