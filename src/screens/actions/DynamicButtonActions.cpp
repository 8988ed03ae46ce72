/*
 * Carries out the actions that come with the server's buttons. ProcessActions takes a list in
 * order and ProcessAction picks a branch by the action's name, which moves between screens, opens
 * an address, calls the server or starts a rewarded video. A video's follow-ups wait in a list
 * that copies of the interpreter share, and they come back through ProcessActions once the video
 * has been watched.
 */
#include "screens/actions/DynamicButtonActions.h"

#include "core/DeviceUtils.h"
#include "core/GameManager.h"
#include "core/TextUtils.h"
#include "core/net/ClientServerManager.h"
#include "core/net/RestApi.h"
#include "integrations/ads/MediationManager.h"
#include "integrations/ads/RewardedVideo.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "screens/home/HomePageCanvas.h"
#include "story/engine/ChapterTitleCanvas.h"
#include "ui/BackStackManager.h"

namespace Quillory::UI {
namespace {

// The address is the API's base with the action's url appended, so the url has to be relative to
// that base. The reply is only logged.
void CallApi(const Base::Action& action)
{
    const CSRequestHelper request{
        .Uri = RestApi::API_BASE_URL() + action.url,
        .Method = Utils::IsBlank(action.method) ? "GET" : action.method,
        .Headers = GameManager::GetGameData().IsAuthTokenOK() ? BearerHeaders() : std::nullopt,
    };
    ClientServerManager::SendServerCall<QString>(GameManager::Instance(), request,
                                                 [](const QString& reply, int) { Log::Info(reply); });
}

// A target that matches none of the names does nothing.
void OpenScreen(const Base::Action& action)
{
    if (action.target == "back")
        BackStackManager::Instance()->PopScene();
    else if (action.target == "gamesheet")
        Screens::Home::HomePageCanvas::ShowWidgetDetails(action.id);
    else if (action.target == "category")
        Log::Info("@@@ open categoies screen... " + QString::number(action.id));
}

} // namespace

// The parameters go by position: id, title, chapter id, chapter, then a restart flag if there is
// one. Story 7 at chapter 3 gives four entries to read on. RestartChapter leaves the fourth empty
// but present, so that its flag still comes fifth.
void LaunchStory(const AppData::ScreenWidgetItem& story, StoryStart start)
{
    QStringList parameters{QString::number(story.id), story.title, QString::number(story.chapter_id),
                           start == StoryStart::RestartChapter ? QString() : story.chapter};
    if (start == StoryStart::RestartChapter) parameters.append(ChapterTitleCanvas::RESTART_CHAPTER);
    if (start == StoryStart::RestartStory) parameters.append(ChapterTitleCanvas::RESTART_STORY);
    ChapterTitleCanvas::Instance()->PreloadCoverImage(story.image);
    BackStackManager::Instance()->PushScene(ChapterTitleCanvas::Instance(), true, parameters);
}

void DynamicButtonActions::RunActions(std::vector<Base::Action> actions)
{
    DynamicButtonActions().ProcessActions(std::move(actions));
}

void DynamicButtonActions::ProcessActions(std::vector<Base::Action> actions) const
{
    // An action may destroy the button or screen that owns this object, so the loop runs on a
    // local copy.
    const DynamicButtonActions interpreter = *this;
    for (const Base::Action& action : actions) {
        try {
            interpreter.ProcessAction(action);
        } catch (const std::exception& failure) {
            Log::Warning("The action " + action.name + " could not run: " + failure.what());
        }
    }
}

void DynamicButtonActions::ProcessAction(const Base::Action& action) const
{
    if (action.name == "launchStory") {
        const auto& homepage = GameManager::GetGameData().Document().screens.homepage;
        // An id that the home page does not have is passed over.
        if (const auto* story = homepage.GetWidgetByID(action.id)) LaunchStory(*story);
    } else if (action.name == "close") {
        if (action.target == "self") BackStackManager::Instance()->PopModal();
    } else if (action.name == "external") {
        Device::OpenAddress(action.url);
    } else if (action.name == "api") {
        CallApi(action);
    } else if (action.name == "openScreen") {
        OpenScreen(action);
    } else if (action.name == "showRewardedVideo") {
        ShowRewardedVideo(action);
    } else if (action.name == "rate") {
        Device::OpenAddress(Utils::GetStoreLink());
    } else {
        // An unknown name closes the top modal, whereas "close" does so only for the target
        // "self".
        BackStackManager::Instance()->PopModal();
    }
}

void DynamicButtonActions::ShowRewardedVideo(const Base::Action& action) const
{
    if (!MediationManager::Instance()->IsRewardedVideoAvailable()) return;
    if (action.onCompleted) *onCompletedActions = *action.onCompleted;
    // The lambda holds a copy, which keeps the shared list alive even if the button is gone when
    // the video ends.
    WatchRewardedVideo(GameManager::Instance(), [interpreter = *this] { interpreter.RunFollowUps(); });
}

void DynamicButtonActions::RunFollowUps() const
{
    // Collected before any of them runs: a follow-up may itself start a video and write to the
    // shared list, which must not change during the walk.
    std::vector<Base::Action> actions;
    for (const Base::OnCompletedAction& followUp : *onCompletedActions)
        actions.push_back(followUp.GetAction());
    ProcessActions(std::move(actions));
}

} // namespace Quillory::UI
