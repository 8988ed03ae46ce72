#pragma once

#include "platform/engine/Single.h"
#include "story/engine/ProgressSaver.h"
#include "story/engine/StoryParser.h"
#include "ui/CustomCanvasSceneObject.h"
#include "ui/assets/AssetCache.h"

namespace Quillory::Story {

class AbstractStoryView;

/// The story screen. It drives a chapter step by step through the story views below it, charges for the
/// steps and has the progress saved.
class StoryPlayer : public Quillory::UI::CustomCanvasSceneObject, public Engine::Single<StoryPlayer> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* blackTransition MEMBER blackTransition REQUIRED)
    Q_PROPERTY(QQuickItem* tapToContinue MEMBER tapToContinue REQUIRED)

public:
    using Continuation = std::function<void()>;
    using ProgressEvent = Helpers::AssetCache::ProgressEvent;

    /// In soft currency.
    static constexpr int DIALOG_COST = 10;

    Engine::Event<> OnStoryStarted;
    Engine::Event<> OnStoryClosed;
    Engine::Event<>& OnStorySavedOnServer() { return saver.OnSavedOnServer; }

    /// Fetches the chapter's pictures and then makes it the chapter being played; until then the one before
    /// is untouched. `OnStoryReady` must put this screen on top and call SetupScene().
    /// Throws Engine::FormatFailure for a document that lacks a required member.
    void Init(Json::Value storyData, Continuation OnStoryReady, ProgressEvent OnStoryAssetsProgress = {});
    /// Forgets a chapter whose pictures are still being fetched.
    void AbandonInit();

    /// Call as a start or restart of the story is requested from the server. What it gives must be told, when
    /// that request has ended, whether the server carried it out.
    [[nodiscard]] std::function<void(bool isStarted)> PrepareForStart(int gameId, bool isRestart);

    /// Shows the current step.
    void SetupScene();

    // The player's actions. Each gives whether the step was carried out; only then is it charged, with an
    // answer's `price` in hard currency, and only then does `onComplete` run. After the end of the chapter an
    // action is not carried out, but sends the completed save again.
    bool ProcessTap(const Continuation& onComplete);
    bool ProcessInput(const QString& value, const Continuation& onComplete);
    bool ProcessChoice(int choice, int price, const Continuation& onComplete);
    bool ProcessInventory(int choice, int price, const Continuation& onComplete);
    bool ProcessWear(const Engine::Sprite& finalAvatar, const Continuation& onComplete);

    /// `onComplete` gets the address of the unlocked file. `onEnded` runs last, however the unlock ends; in
    /// this call when the store modal opens instead. Both are dropped when `owner` has gone.
    void UnlockMedia(const QObject* owner, const QString& token, int cost, int gameId, int chapterId,
                     std::function<void(const QString& file)> onComplete, Continuation onEnded = {});

    void StopTapContinue();
    /// While a menu covers the story, the hint neither shows nor waits to.
    void HoldTapContinue(bool isHeld);
    void OnGamePlayClosed();

    /// Sends progress that is on the device only. `onEnded` runs however that ends.
    void PushLocalStateOnServer(Continuation onEnded = {});

    int GetGameId() const { return parser ? parser->GetGameId() : 0; }
    int GetChapterId() const { return parser ? parser->GetChapterId() : 0; }
    StepPlace GetCurrentPlace() const { return parser ? parser->GetCurrentPlace() : StepPlace(); }
    Engine::Sprite GetAvatarImage() const { return parser ? parser->GetAvatarImage() : Engine::Sprite(); }
    bool IsChapterCompleted() const { return parser && parser->IsChapterCompleted(); }

    void OnScreenPause() override;
    void OnScreenResume() override;
    void OnScreenClose() override;
    void OnBackKey() override { OnGamePlayClosed(); }

protected:
    void OnApplicationPause(bool isPaused) override;

private:
    using StoryMode = StoryViewState::StoryMode;
    using PlanMode = StoryViewState::PlanMode;
    /// One of the parser's actions, waiting for its continuation.
    using ParserAction = std::function<void(const Continuation&)>;

    static StoryMode GetStoryMode(const QString& modeStr);
    void DownloadImages(Continuation OnStoryReady, ProgressEvent OnStoryAssetsProgress);
    void OpenChapter();
    void LeaveChapter();
    Engine::Task LeaveScreen();
    Engine::Task FadeFromBlack();

    AbstractStoryView* FindView(StoryMode mode) const;
    void SwitchPlanMode(PlanMode mode);

    bool CanAct(int price) const;
    bool Act(const ParserAction& action, int price, const Continuation& onComplete);
    bool ActAndSave(const ParserAction& action, int price, const Continuation& onComplete);

    void SaveProgessOnDevice(bool leave);
    void SaveProgressOnServer(bool leave);

    void ScheduleTapContinue();
    void CancelTapContinue();
    void SetupTapContinue();

    QQuickItem* blackTransition = nullptr;
    QQuickItem* tapToContinue = nullptr;
    bool isTapHintHeld = false;

    ProgressSaver& saver = *ProgressSaver::Instance();
    std::unique_ptr<StoryParser> parser;
    std::unique_ptr<StoryParser> nextParser;
    /// Owns the download of the next chapter's pictures.
    std::unique_ptr<QObject> download;
    /// From a chapter's start until it is closed, or overtaken on the server.
    bool isChapterOpen = false;
    int chaptersOpened = 0;
    /// The story whose messages the chat may keep.
    std::optional<int> chatGameId;

    QList<AbstractStoryView*> storyViews;
    AbstractStoryView* currentStoryView = nullptr;
    StoryMode currentStoryMode = StoryMode::Classic;
    PlanMode currentPlanMode = PlanMode::Default;

    Engine::Routine blackFade;
    Engine::Clock::Timer tapSchedule;
    Engine::Routine tapSequence;
};

} // namespace Quillory::Story
