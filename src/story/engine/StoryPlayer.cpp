/*
 * Runs a chapter on the screen from its download to its close. Init fetches the pictures for
 * nextParser, OpenChapter then makes that the parser in play, and SetupScene shows its current
 * step. The player's actions pass CanAct, run in the parser through Act and are charged only when
 * it carries them out. isChapterOpen ties this together: before it is first set there may be no
 * parser, and without it no step is shown or carried out.
 */
#include "story/engine/StoryPlayer.h"

#include "core/ActionEvents.h"
#include "core/GameManager.h"
#include "core/net/RestApi.h"
#include "platform/device/Log.h"
#include "store/OfferCurrency.h"
#include "story/views/AbstractStoryView.h"
#include "ui/BackStackManager.h"

namespace Quillory::Story {
namespace {

using namespace Engine;
using UI::BackStackManager;

constexpr double BLACK_HOLD = 0.5;
constexpr double BLACK_FADE_DURATION = 1.0;
constexpr double TAP_HINT_DELAY = 10.0;
constexpr double TAP_HINT_REST = 0.5;
constexpr double TAP_HINT_FADE_DURATION = 1.5;

bool CheckDialogCost()
{
    const auto& user = GameManager::GetGameData().User;
    return user && user->SoftCurrency >= StoryPlayer::DIALOG_COST;
}

bool HasHardCurrency(int amount)
{
    const auto& user = GameManager::GetGameData().User;
    return user && (amount <= 0 || user->HardCurrency >= amount);
}

// Needs a user; Act gets here only after CanAct has found one. A price of 30 takes 10 soft and 30
// hard, and a negative price counts as 0, so that it cannot add currency.
void DeductDialogCost(int price)
{
    UserProfile& user = *GameManager::GetGameData().User;
    user.SoftCurrency -= StoryPlayer::DIALOG_COST;
    user.HardCurrency -= std::max(price, 0);
    ActionEvents::CurrencyAmountUpdated();
}

} // namespace

void StoryPlayer::Init(Json::Value storyData, Continuation OnStoryReady, ProgressEvent OnStoryAssetsProgress)
{
    nextParser = std::make_unique<StoryParser>(std::move(storyData));
    DownloadImages(std::move(OnStoryReady), std::move(OnStoryAssetsProgress));
}

void StoryPlayer::AbandonInit()
{
    // The download goes first, because its callback opens nextParser and must not find it gone.
    download.reset();
    nextParser.reset();
}

std::function<void(bool)> StoryPlayer::PrepareForStart(int gameId, bool isRestart)
{
    saver.WithdrawRetries(gameId);
    if (isRestart) saver.BeginRestart(gameId);

    // Compares the count of opened chapters with the one at the request: 3 then and 4 now means
    // that another chapter has opened meanwhile, and the reply must leave that one alone.
    return Owned(this, [=, this, chaptersBefore = chaptersOpened](bool isStarted) {
        // An earlier restart that failed meanwhile has taken this one's mark with its own.
        if (isRestart && isStarted && chaptersOpened == chaptersBefore) saver.BeginRestart(gameId);
        if (isRestart) saver.EndRestart(gameId, isStarted);
        if (!isStarted || chaptersOpened != chaptersBefore || gameId != GetGameId()) return;

        // Without a remembered story, OpenChapter takes the next chapter as a new one and clears
        // the chat, though the game id is the same.
        if (isRestart) chatGameId.reset();
        // The server has moved on. One more save of the chapter that is still here would take it back.
        LeaveChapter();
        LeaveScreen();
    });
}

StoryPlayer::StoryMode StoryPlayer::GetStoryMode(const QString& modeStr)
{
    if (modeStr == "chat") return StoryMode::Chat;
    return modeStr == "sms" ? StoryMode::SMS : StoryMode::Classic;
}

void StoryPlayer::DownloadImages(Continuation OnStoryReady, ProgressEvent OnStoryAssetsProgress)
{
    Helpers::AssetBatch pictures;
    for (const QString& address : nextParser->GetAllImageAssets()) pictures.AddPicture(address);

    // A missing picture is only logged, and the chapter opens all the same. OpenChapter must come
    // before OnStoryReady, which calls SetupScene and so needs the parser in place. The fade is
    // started last, once the scene stands behind the black.
    const auto start = [this, OnStoryReady = std::move(OnStoryReady)](bool success) {
        if (!success) Log::Warning("Some asset (image) is missing!!!");
        OpenChapter();
        OnStoryReady();
        blackFade = FadeFromBlack();
        OnStoryStarted.Raise();
    };
    download = std::make_unique<QObject>();
    Helpers::AssetCache::Instance()->EnqueueResAndWait(download.get(), pictures, start,
                                                       std::move(OnStoryAssetsProgress));
}

void StoryPlayer::OpenChapter()
{
    LeaveChapter();
    blackTransition->setOpacity(1);
    parser = std::move(nextParser);
    ++chaptersOpened;
    // A restart whose reply is still out was abandoned, and must not hold this chapter's saves back.
    saver.EndRestart(GetGameId(), false);

    const StoryMode mode = GetStoryMode(parser->GetChapterMode());
    currentStoryMode = mode == StoryMode::SMS ? StoryMode::Chat : mode;
    currentPlanMode = PlanMode::Default;
    storyViews = FindInChildren<AbstractStoryView>(this);
    currentStoryView = FindView(currentStoryMode);
    if (!currentStoryView) throw InvalidOperation("The story screen has no view for this chapter");

    // The exchange gives the story remembered before and stores the new one: 7 after 7 keeps the
    // messages, while 8 after 7, or 8 after none, has every view cleaned up.
    const bool isNewStory = std::exchange(chatGameId, GetGameId()) != GetGameId();
    for (AbstractStoryView* view : std::as_const(storyViews)) {
        view->SetStoryPlayer(this);
        view->SetActive(view == currentStoryView);
    }
    isChapterOpen = true;
    currentStoryView->Init();
    for (AbstractStoryView* view : std::as_const(storyViews)) {
        if (isNewStory) view->CleanUp();
        view->OnChapterStarted();
    }
}

void StoryPlayer::LeaveChapter()
{
    CancelTapContinue();
    // The flag is exchanged, so the views hear OnStoryLeft once for each opened chapter, however
    // often this is called.
    if (!std::exchange(isChapterOpen, false)) return;
    for (AbstractStoryView* view : std::as_const(storyViews)) view->OnStoryLeft();
}

// In the next frame: the stack may be in the middle of bringing this screen back.
Task StoryPlayer::LeaveScreen()
{
    co_await NextFrame();
    BackStackManager* stack = BackStackManager::Instance();
    // Checked after the wait, since a new chapter may have opened or another screen come on top by
    // then.
    if (!isChapterOpen && stack->PeekScene() == this) stack->PopScene();
}

Task StoryPlayer::FadeFromBlack()
{
    co_await Wait(BLACK_HOLD);
    co_await Tween::Fade(blackTransition, 0, BLACK_FADE_DURATION);
}

void StoryPlayer::SetupScene()
{
    if (!isChapterOpen) return;

    // The device is saved at each step, the server only on a new sequence or at the end of the
    // chapter, where there is no step left to show.
    SaveProgessOnDevice(false);
    if (parser->HasChangedSequence()) SaveProgressOnServer(false);
    if (parser->IsChapterCompleted()) {
        currentStoryView->HandleEndOfChapter();
        return SaveProgressOnServer(false);
    }

    const StoryStep step = parser->GetCurrentState();
    SwitchPlanMode(step->mode);
    ScheduleTapContinue();
    currentStoryView->UpdateSubViews(step);
}

AbstractStoryView* StoryPlayer::FindView(StoryMode mode) const
{
    // Searched from the end, so of two views with the same mode the later one is taken.
    const auto view = std::find_if(storyViews.rbegin(), storyViews.rend(),
                                   [mode](const AbstractStoryView* view) { return view->Mode() == mode; });
    return view == storyViews.rend() ? nullptr : *view;
}

void StoryPlayer::SwitchPlanMode(PlanMode mode)
{
    if (mode == currentPlanMode) return;

    AbstractStoryView* oldView = currentStoryView;
    const bool entersChat = mode == PlanMode::SMS && oldView->Mode() != StoryMode::Chat;
    // If no view fits, the current one stays. The chat is cleared on the way in and on the way
    // out: coming from Classic it is the new view, going back it is the old one.
    if (AbstractStoryView* view = FindView(entersChat ? StoryMode::Chat : currentStoryMode))
        currentStoryView = view;
    if (AbstractStoryView* chat = entersChat ? currentStoryView : oldView; chat->Mode() == StoryMode::Chat)
        chat->CleanUp();

    // Calls and black plans are drawn by the chapter's own view.
    currentPlanMode = mode == PlanMode::SMS ? mode : PlanMode::Default;
    // The new view is switched on before the old one is switched off, so that one of them is
    // active throughout.
    if (!currentStoryView->IsActive()) {
        currentStoryView->SetActive(true);
        oldView->SetActive(false);
    }
    currentStoryView->Init();
}

bool StoryPlayer::ProcessTap(const Continuation& onComplete)
{
    // A tap is charged but not sent to the server by itself; SetupScene does that when the
    // sequence has changed.
    return CanAct(0) && Act([&](const auto& done) { parser->ProcessTap(done); }, 0, onComplete);
}

bool StoryPlayer::ProcessInput(const QString& value, const Continuation& onComplete)
{
    return ActAndSave([&](const auto& done) { parser->ProcessInput(value, done); }, 0, onComplete);
}

bool StoryPlayer::ProcessChoice(int choice, int price, const Continuation& onComplete)
{
    return ActAndSave([&](const auto& done) { parser->ProcessChoice(choice, done); }, price, onComplete);
}

bool StoryPlayer::ProcessInventory(int choice, int price, const Continuation& onComplete)
{
    return ActAndSave([&](const auto& done) { parser->ProcessInventory(choice, done); }, price, onComplete);
}

bool StoryPlayer::ProcessWear(const Sprite& finalAvatar, const Continuation& onComplete)
{
    return ActAndSave([&](const auto& done) { parser->ProcessWear(finalAvatar, done); }, 0, onComplete);
}

bool StoryPlayer::CanAct(int price) const
{
    // A completed chapter passes without a look at the balance, since Act then charges nothing and
    // only shows the end again.
    return isChapterOpen && (parser->IsChapterCompleted() || (CheckDialogCost() && HasHardCurrency(price)));
}

bool StoryPlayer::Act(const ParserAction& action, int price, const Continuation& onComplete)
{
    if (parser->IsChapterCompleted()) {
        SetupScene();
        return false;
    }

    // The parser must call the continuation before its action returns, as it only sets this local
    // flag. The charge waits for the flag, so a refused step costs nothing.
    bool isCarriedOut = false;
    action([&] { isCarriedOut = true; });
    if (!isCarriedOut) return false;

    DeductDialogCost(price);
    if (onComplete) onComplete();
    return true;
}

bool StoryPlayer::ActAndSave(const ParserAction& action, int price, const Continuation& onComplete)
{
    if (!CanAct(price)) return false;
    const bool isCarriedOut = Act(action, price, onComplete);
    // The chat shows the next step only a tap later, and the device must not be behind the server meanwhile.
    if (isCarriedOut) SaveProgessOnDevice(false);
    SaveProgressOnServer(false);
    return isCarriedOut;
}

void StoryPlayer::UnlockMedia(const QObject* owner, const QString& token, int cost, int gameId, int chapterId,
                              std::function<void(const QString&)> onComplete, Continuation onEnded)
{
    const auto end = Owned(owner, onEnded);
    if (!HasHardCurrency(cost)) {
        // Repeats the whole unlock with the same arguments, so the balance is checked anew.
        // onEnded runs now, and once more if a retry comes to its end.
        const auto tryAgain = [=, this] {
            UnlockMedia(owner, token, cost, gameId, chapterId, onComplete, onEnded);
        };
        OfferCurrency(cost, CurrencyType::HARD, Owned(owner, tryAgain));
        return end();
    }

    const auto onReply = [complete = Owned(owner, std::move(onComplete))](const QString& text, int) {
        Log::Info("@@@ unlock collection = " + text);
        const Json::Value reply = Json::Parse(text);
        const Json::Value& payload = Json::Member(reply, "payload");
        // Without a payload object, or with errors, the balance stays and onComplete is not
        // called, but end still runs through the outcome callback.
        if (!payload.is_object() || Json::Member(reply, "errors").is_object()) return;
        UpdateUserFrom(payload);
        complete(Json::Text(payload, "file"));
    };
    // The request is ours, not the caller's: the new balance counts even when the caller has gone.
    ClientServerManager::SendServerCall<QString>(
        this,
        {.Uri = RestApi::PostAPI_UnlockCollection(gameId, chapterId),
         .Method = "PUT",
         .Headers = BearerHeaders(),
         .BodyString = Json::Indented({{"token", Json::FromString(token)}})},
        onReply, [end](CallOutcome) { end(); });
}

void StoryPlayer::OnGamePlayClosed()
{
    if (!isChapterOpen) return;
    // The save must come first: after LeaveChapter, SaveProgressOnServer returns at once.
    SaveProgressOnServer(true);
    LeaveChapter();
    OnStoryClosed.Raise();
    BackStackManager::Instance()->PopScene();
}

void StoryPlayer::OnScreenPause()
{
    CancelTapContinue();
    CustomCanvasSceneObject::OnScreenPause();
}

void StoryPlayer::OnScreenResume()
{
    // Read before the base class resumes, which may change IsActive. Only a screen that was
    // covered starts the hint's delay again.
    const bool wasCovered = !IsActive();
    CustomCanvasSceneObject::OnScreenResume();
    if (!isChapterOpen)
        LeaveScreen();
    else if (wasCovered)
        ScheduleTapContinue();
}

// A server popup's button, or a new sign-in, takes this screen away without OnGamePlayClosed.
void StoryPlayer::OnScreenClose()
{
    LeaveChapter();
    CustomCanvasSceneObject::OnScreenClose();
}

void StoryPlayer::OnApplicationPause(bool isPaused)
{
    if (isPaused) SaveProgressOnServer(false);
}

void StoryPlayer::PushLocalStateOnServer(Continuation onEnded)
{
    saver.PushLocalStateOnServer(std::move(onEnded));
}

void StoryPlayer::SaveProgessOnDevice(bool leave)
{
    saver.SaveOnDevice(parser->BuildSavedJson(leave));
}

void StoryPlayer::SaveProgressOnServer(bool leave)
{
    if (!isChapterOpen) return;
    const QString json = parser->BuildSavedJson(leave);
    Log::Info("Saved Data = " + json);
    saver.CallSaveEndpoint(json, parser->GetGameId(), parser->IsChapterCompleted(), leave);
}

// The old timer goes first, so each new step starts the full 10 seconds. A step with clothes to
// choose gets no hint.
void StoryPlayer::ScheduleTapContinue()
{
    CancelTapContinue();
    if (!isTapHintHeld && IsActive() &&
        parser->GetCurrentState()->bubbleType != StoryViewState::BubbleType::ChoicesWear)
        tapSchedule = Clock::Schedule(TAP_HINT_DELAY, [this] { SetupTapContinue(); });
}

void StoryPlayer::CancelTapContinue()
{
    tapSchedule = {};
    tapSequence.Stop();
    tapToContinue->setOpacity(0);
}

void StoryPlayer::SetupTapContinue()
{
    const auto blink = [this](double time) {
        tapToContinue->setOpacity(Tween::Progress(time, TAP_HINT_REST, TAP_HINT_FADE_DURATION));
    };
    // One pass is 2 * 0.5 + 1.5 = 2.5 seconds: a rest, the fade and another rest. Yoyo then plays
    // it backwards, so the hint fades out the same way.
    tapSequence = Tween::Loop(this, 2 * TAP_HINT_REST + TAP_HINT_FADE_DURATION, Tween::Looping::Yoyo, blink);
}

void StoryPlayer::StopTapContinue()
{
    // Stops only a hint that is already blinking; a delay still running goes on.
    if (tapSequence.IsRunning()) CancelTapContinue();
}

void StoryPlayer::HoldTapContinue(bool isHeld)
{
    if (isHeld == isTapHintHeld) return;
    isTapHintHeld = isHeld;
    if (isHeld)
        CancelTapContinue();
    else
        ScheduleTapContinue();
}

} // namespace Quillory::Story
