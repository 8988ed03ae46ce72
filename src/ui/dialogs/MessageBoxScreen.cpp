/*
 * Shows one message at a time and hands its answer to the callback that came with it. The static
 * calls settle the captions and go to the single instance, which stores the message and fades it
 * in. A button or the back key leads to Answer, which starts the fade-out and then reports. Both
 * paths share isAsking, which holds from showing to answering and decides whether the box stays
 * active when a fade ends.
 */
#include "ui/dialogs/MessageBoxScreen.h"

#include "platform/device/Storage.h"
#include "platform/engine/Failure.h"
#include "platform/engine/Tween.h"
#include "ui/audio/AudioManager.h"
#include "ui/l10n/LocalizationManager.h"

#include <cmath>

namespace Quillory::Screens::MessageBox {

void MessageBoxScreen::ShowDialogOK(const QString& title, const QString& msg, OptionEvent optionEvent)
{
    ShowDialogYesNo(title, msg, std::move(optionEvent), false, "", Localized("OK"));
}

void MessageBoxScreen::ShowDialogYesNo(const QString& title, const QString& msg, OptionEvent optionEvent,
                                       bool isNoButtonActive, const QString& sNoButton,
                                       const QString& sYesButton)
{
    Instance()->_ShowDialogYesNo(title, msg, std::move(optionEvent), isNoButtonActive,
                                 sNoButton == DEFAULT_CAPTION ? Localized("NO") : sNoButton,
                                 sYesButton == DEFAULT_CAPTION ? Localized("YES") : sYesButton);
}

void MessageBoxScreen::_ShowDialogYesNo(const QString& title, const QString& msg, OptionEvent optionEvent,
                                        bool isNoButtonActive, const QString& sNoButton,
                                        const QString& sYesButton)
{
    // Once the account is gone, the message that is up is the last: its answer quits the game.
    if (isAsking && Device::Storage::IsSealed()) return;
    this->optionEvent = std::move(optionEvent);
    txtTitle = title.isEmpty() ? Localized("CONFIRMATION") : title;
    txtMessage = msg;
    txtYes = sYesButton;
    txtNo = sNoButton;
    btnNo = isNoButtonActive;
    emit messageChanged();

    // Must be set before AnimateTo runs, because the end of the fade passes it to SetActive.
    isAsking = true;
    setOpacity(0);
    SetActive(true);
    animation = AnimateTo(1);
}

void MessageBoxScreen::Answer(int answer)
{
    // The buttons are still there while the box fades.
    if (!std::exchange(isAsking, false)) return;
    PlayClickSound();
    animation = AnimateTo(0);
    // The callback is taken out and runs last, so it may show a new message itself: that message's
    // own callback and fade-in then stay in place.
    if (const OptionEvent report = std::exchange(optionEvent, nullptr))
        Engine::Guarded([&] { report(answer); });
}

Engine::Task MessageBoxScreen::AnimateTo(double shown)
{
    constexpr double HIDDEN_SCALE = 0.01;
    // The scale follows the opacity, not the progress: at opacity 0.5 it is 0.505.
    const auto apply = [this, shown, from = opacity()](double progress) {
        setOpacity(std::lerp(from, shown, progress));
        animatingTransform->setScale(std::lerp(HIDDEN_SCALE, 1.0, opacity()));
    };
    apply(0);
    co_await Engine::Tween::Run(this, FADE_TIME, apply);
    SetActive(isAsking);
}

} // namespace Quillory::Screens::MessageBox
