/*
 * Turns the requests that lower layers make through Shell into calls on the scene stack, the
 * loading panel, the message box, the asset cache and the progress saver. It holds no screen of
 * its own: the shared instances are looked up when a call arrives. Navigation goes through the one
 * BackStackManager, and the questions about the top screen compare against that same stack.
 */
#include "app/GameShell.h"

#include "app/CallbackDispatcher.h"
#include "core/GameManager.h"
#include "screens/home/HomePageCanvas.h"
#include "screens/splash/SplashCanvas.h"
#include "story/engine/ProgressSaver.h"
#include "ui/BackStackManager.h"
#include "ui/LoadingPanel.h"
#include "ui/assets/AssetCache.h"
#include "ui/dialogs/MessageBoxScreen.h"
#include "ui/l10n/LocalizationManager.h"

namespace Quillory {

using Screens::Home::HomePageCanvas;
using Screens::MessageBox::MessageBoxScreen;
using Screens::Splash::SplashCanvas;
using UI::BackStackManager;

void GameShell::ShowSplash()
{
    // When the launch choice is false nothing is pushed, so the stack stays as it was.
    // ReplaceAllWithSplash does not look at that choice.
    if (startWithSplash) BackStackManager::Instance()->PushScene(SplashCanvas::Instance(), true);
}

void GameShell::ReplaceAllWithSplash()
{
    BackStackManager::Instance()->ReplaceAllScenes(SplashCanvas::Instance());
}

void GameShell::ReplaceAllWithHome()
{
    BackStackManager::Instance()->ReplaceAllScenes(HomePageCanvas::Instance());
}

bool GameShell::IsSplashOnTop() const
{
    return BackStackManager::Instance()->PeekScene() == SplashCanvas::Instance();
}

bool GameShell::IsHomeOnTop() const
{
    return BackStackManager::Instance()->PeekScene() == HomePageCanvas::Instance();
}

bool GameShell::AreFirstPagesPending() const
{
    return SplashCanvas::Instance()->AreFirstPagesPending();
}

void GameShell::ShowNetworkError()
{
    UI::LoadingPanel::Instance()->ShowErrorNetwork();
}

void GameShell::HideLoading()
{
    UI::LoadingPanel::Instance()->ShowLoading(false, false, false);
}

void GameShell::AskYesNo(const QString& title, const QString& message, std::function<void(bool)> answered,
                         bool showNo)
{
    // Reduces the box's answer code to a bool: DIALOG_YES gives true and any other code gives
    // false. The callback is captured by value, so it stays usable after this method returns, and
    // it may be empty when the caller does not care about the answer.
    const auto report = [answered](int answer) {
        if (answered) answered(answer == MessageBoxScreen::DIALOG_YES);
    };
    MessageBoxScreen::ShowDialogYesNo(title, message, report, showNo);
}

QString GameShell::Localize(const QString& key) const
{
    return Localized(key);
}

void GameShell::QueueCallbacks(const std::vector<Base::Callback>& callbacks)
{
    BackStackManager::Instance()->AddCallbackList(callbacks);
}

void GameShell::DispatchCallback(const Base::Callback& callback)
{
    CallbackDispatcher::Dispatch(callback);
}

void GameShell::PushDeviceSave()
{
    Story::ProgressSaver::Instance()->PushLocalStateOnServer();
}

qint64 GameShell::CachedFileSize(const QString& key) const
{
    return Helpers::AssetCache::Instance()->GetAssetSize(key);
}

void GameShell::DeleteCachedFile(const QString& key)
{
    Helpers::AssetCache::Instance()->DeleteAsset(key, true);
}

} // namespace Quillory
