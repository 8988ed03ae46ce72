#include "screens/home/BookDisplayScreen.h"

#include "core/GameManager.h"
#include "core/net/ClientServerManager.h"
#include "core/net/RestApi.h"
#include "platform/device/Log.h"
#include "ui/BackStackManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/MessageBoxScreen.h"
#include "ui/l10n/LocalizationManager.h"

namespace Quillory::Screens::BookDisplay {

using MessageBox::MessageBoxScreen;
using UI::BackStackManager;

void BookDisplayScreen::Init(const AppData::ScreenWidgetItem& item)
{
    book = item;
    HideRestartPopup();
    // The last story's cover must not stand in for one that is late or missing.
    imgCover->SetSprite({});
    imgCover->Fetch(book.image);
    emit bookChanged();
    Open();
    CallEndpoint();
}

void BookDisplayScreen::Open()
{
    BackStackManager* stack = BackStackManager::Instance();
    if (stack->PeekScene() && stack->PeekScene()->arrModalScreens.contains(this)) return;
    // There is one sheet: it cannot also stay open over a screen further down.
    stack->CloseModal(this);
    stack->PushModal(this);
}

void BookDisplayScreen::CallEndpoint()
{
    ClientServerManager::SendServerCall<QString>(
        this, {.Uri = RestApi::GetAPI_BookDisplay(book.id), .Method = "GET", .Headers = BearerHeaders()},
        [](const QString& reply, int) { Log::Info("BookDisplay response = " + reply); });
}

void BookDisplayScreen::OnReadClickEvent()
{
    PlayClickSound();
    Engine::Guarded([this] { UI::LaunchStory(book); });
}

void BookDisplayScreen::OnCloseClickEvent()
{
    PlayClickSound();
    Engine::Guarded([this] { BackStackManager::Instance()->CloseModal(this); });
}

void BookDisplayScreen::OnRestartClickEvent()
{
    PlayClickSound();
    ShowRestartPopup();
}

void BookDisplayScreen::OnRestartCancelClickEvent()
{
    PlayClickSound();
    HideRestartPopup();
}

void BookDisplayScreen::AskToRestart(UI::StoryStart start)
{
    PlayClickSound();
    // A callback may refill the sheet behind the question: a Yes is about the story that was asked about.
    const auto answered = [this, start, story = book](int answer) {
        if (answer != MessageBoxScreen::DIALOG_YES) return;
        HideRestartPopup();
        Engine::Guarded([&] { UI::LaunchStory(story, start); });
    };
    MessageBoxScreen::ShowDialogYesNo(Localized("RESTART_TITLE"), Localized("RESTART_TEXT"),
                                      Engine::Owned(this, answered));
}

} // namespace Quillory::Screens::BookDisplay
