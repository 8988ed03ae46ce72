#pragma once

#include "platform/engine/Sprite.h"
#include "story/engine/ChapterAssets.h"
#include "story/engine/StepPlace.h"
#include "story/engine/StoryViewState.h"

#include <QObject>

#include <functional>
#include <map>
#include <set>

namespace Quillory::Story {

/// The interpreter of one chapter document. It works on the document in place and synchronously.
/// StoryParser.cpp moves the cursor and runs the actions; StoryParserSteps.cpp reads the step at the cursor.
class StoryParser {
public:
    using Continuation = std::function<void()>;

    static constexpr int ACTION_COMPLETED = 0;
    static constexpr int ACTION_CHAPTER_ENDED = 1;

    enum class LogType { Log = 0, Warning = 1, Error = 2 };

    /// Reads the step at the saved cursor. Throws Engine::FormatFailure when a required member is missing.
    explicit StoryParser(Json::Value data);
    StoryParser(const StoryParser&) = delete;

    /// Reads the step at the cursor into a new state. Past the end of the chapter the old state stays.
    void Parse();

    // The player's actions. `OnComplete` runs in the call, unless a choice names no entry. Once the chapter
    // has ended they change nothing and only run it.
    void ProcessTap(const Continuation& OnComplete);
    void ProcessInput(const QString& value, const Continuation& OnComplete);
    void ProcessChoice(int choice, const Continuation& OnComplete);
    void ProcessInventory(int choice, const Continuation& OnComplete);
    void ProcessWear(const Engine::Sprite& finalAvatar, const Continuation& OnComplete);

    // The script's objects at the cursor; null when there is none.
    const Json::Value* GetCurrentSequence() const;
    const Json::Value* GetCurrentPlan() const;
    const Json::Value* GetCurrentDialog() const;
    bool IsExistCurrentSequence() const { return GetCurrentSequence() != nullptr; }
    bool IsExistCurrentPlan() const { return GetCurrentPlan() != nullptr; }
    bool IsExistCurrentDialog() const { return GetCurrentDialog() != nullptr; }
    int GetCurrentSequenceIndex() const { return Json::Int(currentProgress, "sequence_num"); }
    int GetCurrentPlanIndex() const { return Json::Int(currentProgress, "plan_num"); }
    StepPlace GetCurrentPlace() const
    {
        return {GetChapterId(), GetCurrentSequenceIndex(), GetCurrentPlanIndex(), GetCurrentDialogIndex()};
    }

    /// Never null.
    const StoryStep& GetCurrentState() const { return currentState; }
    int GetGameId() const { return gameId; }
    int GetChapterId() const { return Json::Int(chapter, "id"); }
    QString GetCurrentChapterSlug() const { return Json::Text(chapter, "slug"); }
    QString GetChapterMode() const { return Json::Text(chapter, "mode"); }
    QString GetUsername() const { return Json::Text(inputs, "username"); }
    const Engine::Sprite& GetAvatarImage() const { return avatarImage; }
    const QStringList& GetAllImageAssets() const { return assets.GetAllImageAssets(); }
    bool IsChapterCompleted() const { return Json::Int(currentProgress, "completed") == 1; }

    // Once set, these marks stay for the rest of the chapter. A goto sets neither.
    bool HasChangedSequence() const { return isCurrentSequenceChanged; }
    bool HasChangedPlan() const { return isCurrentPlanChanged; }
    /// Speakers are not tracked.
    bool HasChangedSpeaker() const { return false; }

    QString BuildSavedJson(bool leave) const;

private:
    /// Choice, plan, sequence and chapter.
    using ChoiceKey = std::tuple<int, int, int, QString>;

    /// Where the dialogs of one plan are, found once so that a step does not search its plan.
    struct PlanIndex {
        const Json::Value* firstActorDialog = nullptr;
        QHash<QString, int> lastDialogOfType;
    };

    static void Log(const QString& message, LogType logType = LogType::Log);
    static ChoiceKey KeyOf(const Json::Value& choice);

    int GetCurrentDialogIndex() const { return Json::Int(currentProgress, "dialog_num"); }
    const PlanIndex& IndexOf(const Json::Value& plan);
    /// False when the cursor has run out of the script.
    bool ProgressToNextDialog();

    void ApplyFiltersOnDialog(Json::Value& dialog) const;
    bool IsChoiceValidateCondition(const Json::Value& params) const;
    bool IsCompareValidate(const Json::Value& params) const;

    const Json::Value& FirstEntryAtCursor() const;
    const Json::Value* FindAnswer(int choice) const;
    int HandleDisplayActionsAll(const Json::Value& display);
    int HandleDisplayAction(const Json::Value& onclickObject);
    void HandlePostActionResult(int result, const Continuation& OnComplete);
    void ProcessStore(const Json::Value& params);
    void ProcessGoTo(const Json::Value& params);
    void ProcessChapterComplete() { currentProgress["completed"] = 1; }
    void AddChoice(int value);
    void AddInventory(const QString& val);

    void UpdateAvatarImage(const Json::Value& data);
    void ParsePlanMode(StoryViewState& state);
    /// False when there is no dialog at the cursor, or none left to show in the plans that it passed.
    bool ParseSceneElements(StoryViewState& state);
    void ParseDialog(StoryViewState& state, const Json::Value& dialog) const;
    void ParseBackground(StoryViewState& state) const;
    void ParseTopBar(StoryViewState& state) const;
    void ParseElementNarrative(StoryViewState& state, const Json::Value& dialog) const;
    void ParseElementActor(StoryViewState& state, const Json::Value& dialog) const;
    void ParseElementVoice(StoryViewState& state, const Json::Value& dialog) const;
    void ParseElementMe(StoryViewState& state, const Json::Value& dialog) const;
    void ParseElementWears(StoryViewState& state, const Json::Value::array_t& displays) const;
    QString LineOf(const Json::Value& dialog) const;
    QString ReplaceInputsData(QString value) const;

    Json::Value scenario;
    Json::Value currentProgress;
    Json::Value choices;
    Json::Value inputs;
    Json::Value chapter;
    Json::Value topBar;
    ChapterAssets assets;
    int gameId = 0;

    std::set<ChoiceKey> choicesMade;
    std::map<const Json::Value*, PlanIndex> planIndexes;

    StoryStep currentState = std::make_shared<StoryViewState>();
    Engine::Sprite avatarImage;
    /// Owns the download of the avatar's layers.
    std::unique_ptr<QObject> avatarRequest;

    bool isCurrentPlanChanged = false;
    bool isCurrentSequenceChanged = false;
    bool isCurrentStateIsGoto = false;
    bool isOutOfScript = false;
};

} // namespace Quillory::Story
