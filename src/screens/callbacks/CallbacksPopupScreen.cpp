/*
 * Shows a callback in one of four layouts. Popups go through Fill, which picks and activates a
 * layout and returns it for its buttons. A banner has no generated buttons: it keeps the first
 * button's actions for a tap, slides in when the screen opens, and closes itself.
 */
#include "screens/callbacks/CallbacksPopupScreen.h"

#include "core/TextUtils.h"
#include "platform/engine/Placement.h"
#include "ui/audio/AudioManager.h"

namespace Quillory::Screens::Callbacks {
namespace {

using namespace Engine;

constexpr double BANNER_SLIDE_TIME = 0.5;
constexpr double BANNER_STAY_TIME = 5;

} // namespace

void CallbacksPopupScreen::ShowPopup(const Base::Callback& callback, PopupType popup)
{
    Present([&] {
        Fill(callback.data.value(), popup)->GenerateButtons(callback, buttonRounded, buttonText);
        blackBG = true;
        emit layoutChosen();
    });
}

CallbackContent* CallbacksPopupScreen::Fill(const Base::Data& data, PopupType popup)
{
    if (popup == PopupType::Match) {
        // Without a picture the match shows its text instead.
        txtMatch_2 = Utils::IsBlank(data.image);
        imgMatch_2->FetchOrHide(data.image);
        popupPanel_2->Show(data.thumb, data.name, {});
        return popupPanel_2;
    }
    if (popup == PopupType::FullScreen) {
        popupFullScreen->Init(data.image, data.title, data.message, data.closable);
        return popupFullScreen;
    }
    // Message and RewardedVideo share this layout.
    popupPanel_1->Show(data.image, data.title, data.message);
    return popupPanel_1;
}

void CallbacksPopupScreen::ShowNotification(const Base::Callback& callback)
{
    Present([&] {
        const Base::Data& data = callback.data.value();
        // Placed out of view before the modal opens, so that the slide starts from there.
        SetAnchoredPosition(notificationPopup, {0, NOTIFICATION_HIDDEN_POS});
        notificationPanel->Show(data.image, data.title, data.message);
        if (!data.buttons.items.empty()) bannerActions = data.buttons.items.front().actions;
    });
}

void CallbacksPopupScreen::OnScreenInit(const QStringList& parameters)
{
    CallbackPresenter::OnScreenInit(parameters);
    // This runs for popups too; only ShowNotification activates this panel.
    if (notificationPanel->IsActive()) SlideInAndOut();
}

Task CallbacksPopupScreen::SlideInAndOut()
{
    // The banner moves from 200 to -100, stays and returns, which takes 0.5 + 5 + 0.5 = 6 in all.
    co_await Tween::Move(notificationPopup, {0, NOTIFICATION_SHOW_POS}, BANNER_SLIDE_TIME);
    co_await Wait(BANNER_STAY_TIME);
    co_await Tween::Move(notificationPopup, {0, NOTIFICATION_HIDDEN_POS}, BANNER_SLIDE_TIME);
    Close();
}

void CallbacksPopupScreen::OnButtonAction()
{
    PlayClickSound();
    actionsHelper.ProcessActions(bannerActions);
}

} // namespace Quillory::Screens::Callbacks
