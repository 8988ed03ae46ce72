/*
 * Moves a cursor of sequence, plan and dialog through a chapter document and carries out what the
 * player does at each step. A tap, input or choice runs the actions of a display entry, which may
 * change inputs, move the cursor or end the chapter; HandlePostActionResult then advances, parses
 * the next step and reports back. Cursor, inputs and choices stay JSON throughout, so
 * BuildSavedJson can write them in the shape that the constructor reads. The set choicesMade
 * mirrors the choices for condition checks, so both must grow together.
 */
#include "story/engine/StoryParser.h"

#include "platform/device/Log.h"
#include "story/engine/ScriptReading.h"

namespace Quillory::Story {
namespace {

using namespace Script;
using Json::Int;
using Json::Items;
using Json::Member;
using Json::Text;
using Json::Value;

// Gives a mutable reference so that the constructor can move the member out of the document. A
// member of the wrong type counts as missing.
Value& Required(Value& parent, const char* key, Value::value_t type)
{
    Value* member = Json::Find(parent, key);
    if (!member || member->type() != type)
        throw Engine::FormatFailure(QString("The chapter document has no \"%1\"").arg(key));
    return *member;
}

// A null parent or an index outside the list gives null, so lookups can be chained without checks
// between them.
const Value* ElementOf(const Value* parent, std::string_view key, qint64 index)
{
    if (!parent) return nullptr;
    const auto& elements = Items(*parent, key);
    return index >= 0 && index < std::ssize(elements) ? &elements[size_t(index)] : nullptr;
}

} // namespace

StoryParser::StoryParser(Value data) : assets(Required(data, "assets", Value::value_t::object))
{
    using enum Value::value_t;
    Value& userData = Required(Required(data, "infos", object), "userData", object);
    Value& cursors = Required(userData, "chapters", array);
    // Checked before anything is moved, because front() on an empty array is undefined.
    if (cursors.empty() || !cursors.front().is_object())
        throw Engine::FormatFailure("The chapter document has no progress cursor");

    // From here on `data` is being emptied: a member that has been moved out is no longer there
    // for later readers such as UpdateAvatarImage.
    scenario = std::move(Required(data, "scenario", object));
    Required(scenario, "sequences", array);
    currentProgress = std::move(cursors.front());
    choices = std::move(Required(userData, "choices", array));
    inputs = std::move(Required(userData, "inputs", object));
    chapter = std::move(Required(data, "chapter", object));
    gameId = Int(userData, "game_id");
    topBar = Member(data, "topbar");
    // Choices from earlier sessions must count in conditions before Parse reads the first step.
    for (const Value& choice : choices) choicesMade.insert(KeyOf(choice));

    UpdateAvatarImage(data);
    Parse();
}

void StoryParser::ProcessTap(const Continuation& OnComplete)
{
    if (IsChapterCompleted()) return OnComplete();
    HandlePostActionResult(HandleDisplayActionsAll(FirstEntryAtCursor()), OnComplete);
}

void StoryParser::ProcessInput(const QString& value, const Continuation& OnComplete)
{
    if (IsChapterCompleted()) return OnComplete();
    const int result = HandleDisplayActionsAll(FirstEntryAtCursor());
    // Refers into the current state, which Parse replaces, so it must not be used after
    // HandlePostActionResult.
    const QString& name = currentState->inputVariableName;
    // Stored after the actions, so the typed value wins over a "store" to the same variable, and
    // before the advance, so the next step can already show it.
    if (result == ACTION_COMPLETED && !name.isEmpty()) inputs[name.toStdString()] = Json::FromString(value);
    HandlePostActionResult(result, OnComplete);
}

void StoryParser::ProcessChoice(int choice, const Continuation& OnComplete)
{
    if (IsChapterCompleted()) return OnComplete();
    const Value* answer = FindAnswer(choice);
    if (!answer) return;
    const int result = HandleDisplayActionsAll(*answer);
    AddChoice(choice);
    HandlePostActionResult(result, OnComplete);
}

void StoryParser::ProcessInventory(int choice, const Continuation& OnComplete)
{
    if (IsChapterCompleted()) return OnComplete();
    const Value* answer = FindAnswer(choice);
    if (!answer) return;
    const int result = HandleDisplayActionsAll(*answer);
    AddInventory(Text(*answer, "value"));
    HandlePostActionResult(result, OnComplete);
}

void StoryParser::ProcessWear(const Engine::Sprite& finalAvatar, const Continuation& OnComplete)
{
    if (IsChapterCompleted()) return OnComplete();
    // Layers that are still on their way are those of the old outfit.
    if (finalAvatar != avatarImage) avatarRequest.reset();
    avatarImage = finalAvatar;
    // No display actions run for an outfit; the step just advances.
    HandlePostActionResult(ACTION_COMPLETED, OnComplete);
}

const Value* StoryParser::GetCurrentSequence() const
{
    // Sequences and plans count from 1, dialogs from 0: sequence 1, plan 2, dialog 0 is
    // sequences[0].plans[1].dialogs[0]. The wider type keeps the subtraction from overflowing, and
    // a number of 0 becomes -1, which finds nothing.
    return ElementOf(&scenario, "sequences", qint64(GetCurrentSequenceIndex()) - 1);
}

const Value* StoryParser::GetCurrentPlan() const
{
    return ElementOf(GetCurrentSequence(), "plans", qint64(GetCurrentPlanIndex()) - 1);
}

const Value* StoryParser::GetCurrentDialog() const
{
    return ElementOf(GetCurrentPlan(), "dialogs", GetCurrentDialogIndex());
}

QString StoryParser::BuildSavedJson(bool leave) const
{
    Value saved;
    Value& data = saved["data"];
    data["game_id"] = gameId;
    data["inputs"] = inputs;
    data["choices"] = choices;
    // A list of one cursor, since the constructor and ProgressSaver both read the first element of
    // "chapters".
    data["chapters"].push_back(currentProgress);
    saved["leave"] = int(leave);
    return Json::Indented(saved);
}

void StoryParser::Log(const QString& message, LogType logType)
{
    switch (logType) {
    case LogType::Log: return ::Log::Info(message);
    case LogType::Warning: return ::Log::Warning(message);
    case LogType::Error: return ::Log::Error(message);
    }
}

StoryParser::ChoiceKey StoryParser::KeyOf(const Value& choice)
{
    // Choices made and "choice" conditions go through this same key, so a change here affects both
    // sides of the match.
    return {Int(choice, "choice"), Int(choice, "plan"), Int(choice, "sequence"), Text(choice, "chapter")};
}

const StoryParser::PlanIndex& StoryParser::IndexOf(const Value& plan)
{
    // Keyed by address, which holds because the scenario is not moved after construction and
    // filtering removes display entries, not plans or dialogs.
    const auto [found, isNew] = planIndexes.try_emplace(&plan);
    PlanIndex& index = found->second;
    if (!isNew) return index;

    for (int position = 0; const Value& dialog : Items(plan, "dialogs")) {
        // Later dialogs overwrite earlier ones: for the types actor, me, actor the result is actor
        // 2 and me 1, while firstActorDialog points to position 0.
        index.lastDialogOfType[Text(dialog, "type")] = position++;
        if (!index.firstActorDialog && Word(dialog, "type") == "actor") index.firstActorDialog = &dialog;
    }
    return index;
}

bool StoryParser::ProgressToNextDialog()
{
    if (isOutOfScript) return false;
    // A goto has already put the cursor on its target, so this one advance is skipped.
    if (std::exchange(isCurrentStateIsGoto, false)) return true;

    currentProgress["dialog_num"] = SaturatedSum(GetCurrentDialogIndex(), 1);
    if (IsExistCurrentDialog()) return true;

    // Carries over like an odometer: after the last dialog of sequence 1, plan 2 comes dialog 0 of
    // plan 3 or, if there is no plan 3, of sequence 2, plan 1. In that second case both change
    // marks are set.
    currentProgress["dialog_num"] = 0;
    currentProgress["plan_num"] = SaturatedSum(GetCurrentPlanIndex(), 1);
    isCurrentPlanChanged = true;
    if (IsExistCurrentPlan()) return true;

    currentProgress["plan_num"] = 1;
    currentProgress["sequence_num"] = SaturatedSum(GetCurrentSequenceIndex(), 1);
    isCurrentSequenceChanged = true;
    if (IsExistCurrentSequence()) return true;

    // Running off the end also completes the chapter, so later player actions only run their
    // callback.
    isOutOfScript = true;
    ProcessChapterComplete();
    Log("Out of plans/sequences, no end action encountered", LogType::Error);
    return false;
}

// What is removed here stays removed for the rest of the chapter.
void StoryParser::ApplyFiltersOnDialog(Value& dialog) const
{
    Value* display = Json::Find(dialog, "display");
    if (!display || !display->is_array()) return;

    // An entry without a condition, or with one of another type, stays.
    std::erase_if(display->get_ref<Value::array_t&>(), [this](const Value& entry) {
        const Value& condition = Member(entry, "condition");
        const std::string_view type = Word(condition, "type");
        if (type == "choice") return !IsChoiceValidateCondition(Member(condition, "params"));
        if (type == "compare") return !IsCompareValidate(Member(condition, "params"));
        return false;
    });
    if (display->empty()) *display = nullptr;
}

bool StoryParser::IsChoiceValidateCondition(const Value& params) const
{
    return choicesMade.contains(KeyOf(params));
}

bool StoryParser::IsCompareValidate(const Value& params) const
{
    const int variable = Int(inputs, Text(params, "key").toStdString());
    const int value = Int(params, "value");
    const std::string_view comparator = Word(params, "comparator");
    if (comparator == "=") return variable == value;
    if (comparator == "<") return variable < value;
    if (comparator == "<=") return variable <= value;
    if (comparator == ">") return variable > value;
    if (comparator == ">=") return variable >= value;
    // An unknown comparator fails the condition, so its entry is removed.
    return false;
}

const Value& StoryParser::FirstEntryAtCursor() const
{
    static const Value noDialog;
    const Value* dialog = GetCurrentDialog();
    return FirstEntry(dialog ? *dialog : noDialog);
}

const Value* StoryParser::FindAnswer(int choice) const
{
    const Value* dialog = GetCurrentDialog();
    if (!dialog || Items(*dialog, "display").empty()) {
        Log("WARNING : We tried to process choice on empty dialog");
        return nullptr;
    }
    // Matches the entry's own "choice" number, not its position, so filtering does not shift the
    // answers. With duplicates the first one wins.
    for (const Value& entry : Items(*dialog, "display"))
        if (Int(entry, "choice") == choice) return &entry;
    Log("WARNING : Choice <int> choice do not exist in this dialog");
    return nullptr;
}

int StoryParser::HandleDisplayActionsAll(const Value& display)
{
    int result = ACTION_COMPLETED;
    for (const Value& action : Items(display, "onclick")) {
        const int reported = HandleDisplayAction(action);
        // Every action runs, even after one that ends the chapter, and the first result other than
        // ACTION_COMPLETED is kept. An "end" followed by a "store" still stores and gives
        // ACTION_CHAPTER_ENDED.
        if (result == ACTION_COMPLETED) result = reported;
    }
    return result;
}

// A "purchase" does nothing here: it is the price of the step, which the story player takes.
int StoryParser::HandleDisplayAction(const Value& onclickObject)
{
    const std::string_view action = Word(onclickObject, "action");
    const Value& params = Member(onclickObject, "params");
    if (action == "store") ProcessStore(params);
    if (action == "goto") ProcessGoTo(params);
    if (action != "end" || Word(params, "value") != "chapter") return ACTION_COMPLETED;
    ProcessChapterComplete();
    return ACTION_CHAPTER_ENDED;
}

void StoryParser::HandlePostActionResult(int result, const Continuation& OnComplete)
{
    // After an ended chapter nothing is parsed and the last state stays. The callback comes last
    // so that it sees the new step.
    if (result == ACTION_COMPLETED && ProgressToNextDialog()) Parse();
    OnComplete();
}

void StoryParser::ProcessStore(const Value& params)
{
    const std::string key = Text(params, "key").toStdString();
    if (key.empty()) return;

    const std::string_view action = Word(params, "action");
    // Wider than int so that negating the lowest int below cannot overflow. The sum stops at the
    // limits: 2147483647 plus 1 stays 2147483647.
    const qint64 amount = Int(params, "value");
    if (action == "set") inputs[key] = Json::FromString(Text(params, "value"));
    if (action == "increment") inputs[key] = SaturatedSum(Int(inputs, key), amount);
    if (action == "decrement") inputs[key] = SaturatedSum(Int(inputs, key), -amount);
}

void StoryParser::ProcessGoTo(const Value& params)
{
    if (Text(params, "chapter") != GetCurrentChapterSlug()) return Log("We need to change the chapter");

    // As texts: stored progress has them so.
    currentProgress["sequence_num"] = Json::FromString(Text(params, "sequence"));
    // Both numbers must be set before GetCurrentPlan, which looks up the target through them.
    currentProgress["plan_num"] = Json::FromString(Text(params, "plan"));
    const Value* plan = GetCurrentPlan();
    // Lands on the plan's last dialog of the given type, or on dialog 0 when the plan or the type
    // is not found.
    currentProgress["dialog_num"] = plan ? IndexOf(*plan).lastDialogOfType.value(Text(params, "actor")) : 0;
    isCurrentStateIsGoto = true;
}

void StoryParser::AddChoice(int value)
{
    Value entry;
    entry["chapter"] = Json::FromString(GetCurrentChapterSlug());
    entry["sequence"] = GetCurrentSequenceIndex();
    entry["plan"] = GetCurrentPlanIndex();
    entry["choice"] = value;
    // The key must be taken before the entry is moved into the list.
    choicesMade.insert(KeyOf(entry));
    choices.push_back(std::move(entry));
}

void StoryParser::AddInventory(const QString& val)
{
    Value& inventory = inputs["inventory"];
    // push_back turns null into an array, so the first item creates the list. A value of another
    // type is left as it is, and duplicates are kept.
    if (inventory.is_null() || inventory.is_array()) inventory.push_back(Json::FromString(val));
}

} // namespace Quillory::Story
