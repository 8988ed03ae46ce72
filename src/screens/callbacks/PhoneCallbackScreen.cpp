/*
 * Presents a callback as a phone call. Init keeps the callback's data, because the sound, the
 * vibration and the buttons are needed only after the modal has opened. OnScreenInit starts the
 * ringing and OnScreenClose ends it, with isRinging telling a late sound download whether the call
 * is still there. Both answers run the actions of the matching button.
 */
#include "screens/callbacks/PhoneCallbackScreen.h"

#include "core/TextUtils.h"
#include "platform/device/Device.h"
#include "ui/assets/AssetCache.h"
#include "ui/audio/AudioManager.h"
#include "ui/l10n/LocalizationManager.h"

namespace Quillory::Screens::Callbacks {
namespace {

constexpr double VIBRATION_INTERVAL = 50;
constexpr auto ACCEPT = "accept";
constexpr auto DISMISS = "dismiss";

} // namespace

void PhoneCallbackScreen::Init(const Base::Callback& callback)
{
    Present([&] {
        call = callback.data.value();
        imgThumbnail->Fetch(call.thumb);
        txtTitle = call.message;
        txtCallerName = call.title;
        txtPhoneNumber = call.phonenumber;
        const bool hasButtons = !call.buttons.items.empty();
        // GetButton falls back to the first button, so it is not null here as long as the call has
        // any.
        txtAccept = hasButtons ? GetButton(ACCEPT)->title : Localized("CALL_ACCEPT");
        txtReject = hasButtons ? GetButton(DISMISS)->title : Localized("CALL_DECLINE");
        emit filled();
    });
}

void PhoneCallbackScreen::OnScreenInit(const QStringList& parameters)
{
    CallbackPresenter::OnScreenInit(parameters);
    // Set before the sound is asked for, since the fetch's callback plays nothing without it.
    isRinging = true;
    if (!Utils::IsBlank(call.sound.asset)) PlayAudio(call.sound.asset, call.sound.repeat);
    if (call.vibrate.enabled) Vibrate();
}

void PhoneCallbackScreen::OnScreenClose()
{
    // Before the queue moves on: the next callback may be another call.
    if (std::exchange(isRinging, false)) Audio::AudioManager::Instance()->StopAssetCacheSound();
    CallbackPresenter::OnScreenClose();
}

void PhoneCallbackScreen::PlayAudio(const QString& audioUrl, bool repeat)
{
    const QString key = Utils::UrlAsKey(audioUrl);
    Helpers::AssetCache::Instance()->EnqueueOneResAndWait(this, key, audioUrl, [=, this](bool isFetched) {
        // The download may end after the player has answered, and must not start the ringing then.
        if (isFetched && isRinging) Audio::AudioManager::Instance()->PlayAssetCacheSound(key, repeat);
    });
}

Engine::Task PhoneCallbackScreen::Vibrate()
{
    // The first pulse comes at once; the screen's state is checked again before each further one.
    while (IsActive()) {
        Device::Haptics::Vibrate();
        co_await Engine::Wait(VIBRATION_INTERVAL);
    }
}

const Base::DynamicButtonItem* PhoneCallbackScreen::GetButton(const QString& type) const
{
    const auto& items = call.buttons.items;
    if (items.empty()) return nullptr;
    // Searched from the back: among "accept", "dismiss", "accept" the type "accept" gives the
    // third.
    const auto last = std::ranges::find(items.rbegin(), items.rend(), type, &Base::DynamicButtonItem::type);
    return last != items.rend() ? &*last : &items.front();
}

void PhoneCallbackScreen::OnAcceptClickEvent()
{
    ProcessButtonClick(ACCEPT);
}

void PhoneCallbackScreen::OnRejectClickEvent()
{
    ProcessButtonClick(DISMISS);
}

void PhoneCallbackScreen::ProcessButtonClick(const QString& type)
{
    PlayClickSound();
    // A call without buttons has nothing to run, so a click only makes its sound.
    if (const auto* button = GetButton(type)) actionsHelper.ProcessActions(button->actions);
}

} // namespace Quillory::Screens::Callbacks
