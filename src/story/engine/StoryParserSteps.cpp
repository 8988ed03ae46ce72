/*
 * Turns the current dialog of the script into the StoryViewState that a story view shows. Parse
 * fills a fresh state with the plan's mode, the first dialog worth showing, the background and the
 * top bar, and only then makes it currentState. Finding that dialog moves the parser's own
 * position, because dialogs with nothing to display are stepped over. Spoken lines pass through
 * LineOf, which fills in the variables held in inputs.
 */
#include "story/engine/StoryParser.h"

#include "story/engine/ScriptReading.h"
#include "ui/assets/AssetCache.h"
#include "ui/assets/TextureMerger.h"

namespace Quillory::Story {
namespace {

using namespace Script;
using Json::Int;
using Json::Items;
using Json::Member;
using Json::Text;
using Json::Value;
using BubbleType = StoryViewState::BubbleType;
using PlanMode = StoryViewState::PlanMode;

/// Variables may name one another, so that a few of them could blow a line up beyond any memory.
constexpr qsizetype MAX_LINE_GROWTH = 100'000;

QString GetActorName(const Value& dialog)
{
    const QString surname = Text(Member(dialog, "options"), "surname");
    return surname.isEmpty() ? Text(dialog, "name") : surname;
}

// Adds up all purchase actions of the entry: two of 5 and 10 give 15. The sum saturates, since an
// overflow could turn a huge price negative, and StoryPlayer charges no hard currency for that.
int PriceOf(const Value& entry)
{
    int price = 0;
    for (const Value& action : Items(entry, "onclick"))
        if (Word(action, "action") == "purchase")
            price = SaturatedSum(price, Int(Member(action, "params"), "value"));
    return price;
}

// Only these three types need a display entry. Others, such as voice, wear or media, count as a
// step even when theirs is empty.
bool IsPassedOver(const Value& dialog)
{
    const std::string_view type = Word(dialog, "type");
    return (type == "me" || type == "narrative" || type == "actor") && Items(dialog, "display").empty();
}

void ParseElementInput(StoryViewState& state, const Value& input)
{
    state.bubbleType = BubbleType::InputDialog;
    state.inputLabel = Text(input, "label");
    state.inputVariableName = Text(input, "name");
    state.inputDefaultValue = Text(input, "default");
}

void ParseElementChoices(StoryViewState& state, const Value::array_t& displays)
{
    state.bubbleType = BubbleType::ChoicesNormal;
    state.choices.reserve(displays.size());
    for (const Value& entry : displays) {
        state.choices.push_back({.text = Text(entry, "text"),
                                 .choice = Int(entry, "choice"),
                                 .price = PriceOf(entry),
                                 .value = Text(entry, "value"),
                                 .file = Text(entry, "file")});
        // One entry decides for the whole set, and the last one with a special type wins: a
        // direction followed by an inventory gives ChoicesInventory.
        const std::string_view type = Word(entry, "type");
        if (type == "direction") state.bubbleType = BubbleType::ChoicesDirections;
        if (type == "inventory") state.bubbleType = BubbleType::ChoicesInventory;
    }
}

/// A picture, a sound or a video.
void ParseElementCollection(StoryViewState& state, const Value& dialog, BubbleType type)
{
    const Value& params = Member(Member(dialog, "media"), "params");
    state.bubbleType = type;
    state.collectionFile = Text(params, "file");
    state.collectionToken = Text(params, "token");
    state.collectionPrice = PriceOf(FirstEntry(dialog));
}

/// A vibration or a shake.
void ParseElementPattern(StoryViewState& state, const Value& media, BubbleType type)
{
    state.bubbleType = type;
    // A duration that cannot be read as a number stays in the list as 0, so that the entries after
    // it keep their places in the pattern.
    for (const Value& duration : Items(Member(media, "params"), "milliseconds"))
        state.vibrations.push_back(Json::AsInt(duration).value_or(0));
}

// Takes every type that ParseDialog does not name itself. Vibrate and shaking both arrive as type
// unknown and are told apart by name. Anything else leaves the state as it is.
void ParseMedia(StoryViewState& state, const Value& dialog)
{
    const Value& media = Member(dialog, "media");
    const std::string_view type = Word(media, "type");
    const std::string_view name = Word(media, "name");
    if (type == "images")
        ParseElementCollection(state, dialog, BubbleType::CollectionImage);
    else if (type == "sounds" || type == "audios")
        ParseElementCollection(state, dialog, BubbleType::CollectioAudio);
    else if (type == "videos")
        ParseElementCollection(state, dialog, BubbleType::CollectionVideo);
    else if (type == "unknown" && name == "vibrate")
        ParseElementPattern(state, media, BubbleType::Vibrations);
    else if (type == "unknown" && name == "shaking")
        ParseElementPattern(state, media, BubbleType::Shaking);
}

} // namespace

// Loops, here and in ParseSceneElements: the script decides how many empty plans and dialogs there are.
void StoryParser::Parse()
{
    // A chapter that was saved beyond its last sequence stays where it is.
    if (IsChapterCompleted() && !IsExistCurrentSequence()) return;
    // The continue below jumps to the loop's condition, so a plan with nothing to show leads on to
    // ProgressToNextDialog. Each round begins with a new state, which drops the mode and actors
    // collected in the empty plan. If the loop runs out, currentState keeps the step before.
    do {
        auto state = std::make_shared<StoryViewState>();
        ParsePlanMode(*state);
        if (!ParseSceneElements(*state)) continue;
        ParseBackground(*state);
        ParseTopBar(*state);
        currentState = std::move(state);
        return;
    } while (ProgressToNextDialog());
}

void StoryParser::UpdateAvatarImage(const Value& data)
{
    QStringList layers;
    Helpers::AssetBatch batch;
    for (const Value& layer : Items(Member(Member(Member(data, "avatar"), "asset"), "images"), "default")) {
        const QString address = Json::AsText(layer).value_or(QString());
        if (address.isEmpty()) continue;
        layers.append(address);
        batch.AddPicture(address);
    }
    if (layers.isEmpty()) return;

    avatarRequest = std::make_unique<QObject>();
    // The layers are copied because the callback may run after this method has returned. If the
    // batch fails, the earlier avatar stays.
    const auto merge = [this, layers](bool success) {
        if (success) avatarImage = Engine::Sprite(Helpers::TextureMerger::MergeCached(layers));
    };
    Helpers::AssetCache::Instance()->EnqueueResAndWait(avatarRequest.get(), batch, merge);
}

void StoryParser::ParsePlanMode(StoryViewState& state)
{
    const Value* plan = GetCurrentPlan();
    if (!plan) return;

    const std::string_view mode = Word(*plan, "mode");
    if (mode == "black") state.mode = PlanMode::Black;
    if (mode != "sms" && mode != "call") return;

    state.mode = mode == "sms" ? PlanMode::SMS : PlanMode::Call;
    // The caller is the plan's first actor dialog, not the current one, so title, picture and
    // number stay the same through the whole plan.
    if (const Value* caller = IndexOf(*plan).firstActorDialog) {
        state.phoneTitle = Text(*caller, "name");
        state.phoneThumbnail = assets.GetActorImage(state.phoneTitle, QStringLiteral("thumb"));
        state.phoneNumber = assets.GetActorPhone(state.phoneTitle);
    }
}

bool StoryParser::ParseSceneElements(StoryViewState& state)
{
    while (const Value* dialog = GetCurrentDialog()) {
        // The dialog is part of our own scenario, and this is the one place that changes it.
        ApplyFiltersOnDialog(const_cast<Value&>(*dialog));
        // The filters come first because they change the dialog in place, and this check must see
        // the display they leave.
        if (!IsPassedOver(*dialog)) {
            ParseDialog(state, *dialog);
            return true;
        }
        // An actor without a line still enters the scene, and is there when a later dialog of the
        // same plan is shown.
        if (Word(*dialog, "type") == "actor")
            state.AddActor(assets.GetActorImage(*dialog), GetActorName(*dialog), -1);
        Log("No dialog to show");
        ProgressToNextDialog();
    }
    return false;
}

// The order of the branches matters: past the test for anything but me, only the player's own
// dialogs are left. Two or more display entries are choices, even if the first one has an input.
void StoryParser::ParseDialog(StoryViewState& state, const Value& dialog) const
{
    const std::string_view type = Word(dialog, "type");
    const auto& displays = Items(dialog, "display");
    if (type == "narrative")
        ParseElementNarrative(state, dialog);
    else if (type == "actor")
        ParseElementActor(state, dialog);
    else if (type == "voice")
        ParseElementVoice(state, dialog);
    else if (type == "wear")
        ParseElementWears(state, displays);
    else if (type != "me")
        ParseMedia(state, dialog);
    else if (displays.size() > 1)
        ParseElementChoices(state, displays);
    else if (const Value& input = Member(FirstEntry(dialog), "input"); input.is_object())
        ParseElementInput(state, input);
    else
        ParseElementMe(state, dialog);
}

void StoryParser::ParseBackground(StoryViewState& state) const
{
    state.AddBackground(assets.GetBackgroundImage(*GetCurrentSequence()));
}

void StoryParser::ParseTopBar(StoryViewState& state) const
{
    // Runs after ParsePlanMode, so a top bar replaces the title and picture of an SMS or call
    // plan, while phoneNumber stays.
    if (!topBar.is_object()) return;
    state.phoneTitle = Text(topBar, "title");
    state.phoneThumbnail = Text(topBar, "thumb");
}

void StoryParser::ParseElementNarrative(StoryViewState& state, const Value& dialog) const
{
    state.bubbleType = BubbleType::Narrative;
    state.bubbleText = LineOf(dialog);
}

void StoryParser::ParseElementActor(StoryViewState& state, const Value& dialog) const
{
    QString name = GetActorName(dialog);
    // Actor names do not pass through ReplaceInputsData, so this placeholder is handled here,
    // before the actor and the bubble get the same name.
    if (name == u"[username]") name = GetUsername();
    state.bubbleType = BubbleType::Actor;
    state.AddActor(assets.GetActorImage(dialog), name, -1);
    state.AddBubble(name, LineOf(dialog));
}

void StoryParser::ParseElementVoice(StoryViewState& state, const Value& dialog) const
{
    state.bubbleType = BubbleType::Actor;
    state.AddBubble(GetActorName(dialog), LineOf(dialog));
}

void StoryParser::ParseElementMe(StoryViewState& state, const Value& dialog) const
{
    const bool isThought = Word(Member(dialog, "options"), "display") == "thoughts";
    const QString name = GetActorName(dialog);
    state.bubbleType = isThought ? BubbleType::MeThoughts : BubbleType::Me;
    state.AddBubble(name.isEmpty() ? GetUsername() : name, LineOf(dialog));
}

void StoryParser::ParseElementWears(StoryViewState& state, const Value::array_t& displays) const
{
    state.bubbleType = BubbleType::ChoicesWear;
    for (const Value& entry : displays) {
        StoryViewState::ChoiceWear& category = state.wearChoices.emplace_back();
        category.title = Text(entry, "title");
        for (const Value& item : Items(entry, "items")) {
            category.choices.push_back({.id = Int(item, "id"),
                                        .currencyType = Text(item, "currency"),
                                        .cost = Int(item, "amount"),
                                        .image = assets.GetObjectImage(item)});
        }
    }
}

QString StoryParser::LineOf(const Value& dialog) const
{
    return ReplaceInputsData(Text(FirstEntry(dialog), "text"));
}

// Makes a single pass over the variables: a text just put in may hold the placeholder of a later
// variable, which is still filled in, but that of an earlier one stays.
QString StoryParser::ReplaceInputsData(QString value) const
{
    // Counted from the original length, so all replacements together share one allowance.
    const qsizetype maxLength = value.size() + MAX_LINE_GROWTH;
    for (const auto& [name, variable] : inputs.get_ref<const Value::object_t&>()) {
        if (!value.contains(u'[')) break;
        const QString placeholder = QString::fromStdString('[' + name + ']');
        const qsizetype count = value.count(placeholder);
        if (count == 0) continue;

        const QString text =
            variable.is_structured() ? Json::Indented(variable) : Json::AsText(variable).value_or(QString());
        // The new length is worked out before anything is built: 20 characters with [name] twice
        // and a text of 10 become 20 + 2 * (10 - 6) = 28. A replacement beyond the limit is
        // skipped and its placeholder stays, but later variables still get their turn.
        if (value.size() + count * (text.size() - placeholder.size()) <= maxLength)
            value.replace(placeholder, text);
    }
    return value;
}

} // namespace Quillory::Story
