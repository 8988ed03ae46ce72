/*
 * Tests the parser alone, without any screen: a chapter document goes in, taps and answers move
 * it, and the current state or the saved JSON is compared. Tap and Saved shorten these two
 * readings. The cases cover the walk through plans and sequences, the actions attached to answers,
 * conditions, placeholders, and documents that are broken or built to exhaust the parser. The
 * parser takes its starting position, inputs and choices from the document, so tests set those
 * before creating it.
 */
#include "story/engine/StoryParser.h"

#include "tests/story/ChapterScript.h"
#include "tests/support/GameTest.h"

#include <QLoggingCategory>

namespace Quillory::Testing {
namespace {

using namespace Script;
using Json::Value;
using Story::StoryParser;
using Type = Story::StoryViewState::BubbleType;
using testing::ElementsAre;

const StoryParser::Continuation NOTHING = [] {};

// Returns the text after the tap, so an expectation reads as the next line of the story.
QString Tap(StoryParser& parser)
{
    parser.ProcessTap(NOTHING);
    return parser.GetCurrentState()->bubbleText;
}

Value Saved(const StoryParser& parser)
{
    return Json::Parse(parser.BuildSavedJson(false))["data"];
}

TEST(StoryParser, WalksPlansAndSequencesAndCompletesPastTheLast)
{
    StoryParser parser(Chapter({{Plan({Line("a"), Line("b")}), Plan({}), Plan({Line("c")})},
                                {Plan({Line("d"), Dialog("me", {})})}}));
    // The state already stands at "a" before the first tap. The empty plan between "b" and "c" is
    // passed without a tap of its own.
    EXPECT_EQ(Tap(parser), "b");
    EXPECT_EQ(Tap(parser), "c");
    EXPECT_FALSE(parser.HasChangedSequence());
    EXPECT_EQ(Tap(parser), "d");
    EXPECT_TRUE(parser.HasChangedSequence());
    EXPECT_FALSE(parser.IsChapterCompleted());
    // The last dialog has no entry to show, so this tap runs past the end. The state keeps the
    // text "d", and the completed flag is what tells the difference.
    EXPECT_EQ(Tap(parser), "d");
    EXPECT_TRUE(parser.IsChapterCompleted());
}

TEST(StoryParser, AChoiceWithAGotoIsSavedAsTheServerExpectsIt)
{
    const Value jump = Action("goto", R"({"chapter":"one","sequence":2,"plan":1,"actor":"narrative"})");
    const Value away = Action("goto", R"({"chapter":"two","sequence":1,"plan":1})");
    Value document = Chapter({{Plan({Question({COUNT, jump, away})})}, {Plan({Line("x"), Line("y")})}});
    document["infos"]["userData"]["chapters"][0]["extra"] = true;
    StoryParser parser(document);

    // An unknown answer must neither change the state nor call the continuation.
    parser.ProcessChoice(9, [] { ADD_FAILURE() << "There is no such answer"; });
    parser.ProcessChoice(1, NOTHING);
    // The jump leads to sequence 2, plan 1, and the story then takes its step forward from there,
    // which makes "y" the current line and not "x". The second goto names another chapter and has
    // no effect on the position.
    EXPECT_EQ(parser.GetCurrentState()->bubbleText, "y");
    EXPECT_FALSE(parser.HasChangedSequence());
    // The choice is saved with the place jumped to, sequence 2, although the question stood in
    // sequence 1. Sequence and plan numbers are written as strings while dialog_num stays a
    // number, and the unknown field "extra" has to survive.
    EXPECT_EQ(
        Json::Compact(Json::Parse(parser.BuildSavedJson(true))),
        R"({"data":{"game_id":12,"inputs":{"n":1},)"
        R"("choices":[{"chapter":"one","sequence":2,"plan":1,"choice":1}],"chapters":[)"
        R"({"sequence_num":"2","plan_num":"1","dialog_num":1,"completed":0,"extra":true}]},"leave":1})");
}

TEST(StoryParser, AnEndRunsEveryActionOnceAndNothingAfterwards)
{
    StoryParser parser(OnePlan({Question({END, COUNT}), Line("never")}));
    parser.ProcessChoice(1, NOTHING);
    const Value atEnd = Saved(parser);
    // The counter comes after the end in the list and still runs. The position stays at the
    // question, so "never" is not reached.
    EXPECT_EQ(atEnd["inputs"]["n"], 1);
    EXPECT_EQ(atEnd["chapters"][0]["dialog_num"], 0);

    int continued = 0;
    parser.ProcessChoice(1, [&] { ++continued; });
    parser.ProcessTap([&] { ++continued; });
    // Both continuations are called although nothing changes, so a caller waiting for one is not
    // left hanging.
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(Saved(parser), atEnd);
}

TEST(StoryParser, ConditionsDecideWhichEntryShows)
{
    const struct {
        const char *type, *params;
        bool holds;
    } cases[] = {{"compare", R"({"key":"n","comparator":">=","value":3})", true},
                 {"compare", R"({"key":"n","comparator":">","value":"3"})", false},
                 {"compare", R"({"key":"n","comparator":"<","value":3})", false},
                 {"compare", R"({"key":"n","comparator":"<=","value":3})", true},
                 {"compare", R"({"key":"word","comparator":"=","value":0})", true},
                 {"compare", R"({"key":"n","comparator":"!=","value":0})", false},
                 {"choice", R"({"chapter":"one","sequence":"1","plan":1,"choice":2})", true},
                 {"choice", R"({"chapter":"two","sequence":1,"plan":1,"choice":2})", false},
                 {"other", "{}", true}};
    // The answer 2 is recorded and leads to the guarded line in the same call, so the choice
    // conditions already see it. If the condition fails, the line has no entry left and the parser
    // goes on to "passed". Numbers and their text form compare as equal, as with the input "3".
    for (const auto& [type, params, holds] : cases) {
        Value guarded = Line("kept");
        guarded["display"][0]["condition"] = {{"type", type}, {"params", Json::Parse(params)}};
        Value document = OnePlan({Question(), guarded, Line("passed")});
        document["infos"]["userData"]["inputs"] = {{"n", "3"}, {"word", "abc"}};
        StoryParser parser(document);
        parser.ProcessChoice(2, NOTHING);
        EXPECT_EQ(parser.GetCurrentState()->bubbleText, holds ? "kept" : "passed") << params;
    }
}

TEST(StoryParser, InputsItemsAndCountersEndUpInTheLines)
{
    // Taking away -2147483648 means adding 2147483648, one more than an int can hold. The result
    // stops at 2147483647, and the counter that follows must not make it wrap around.
    const Value most = Action("store", R"({"action":"decrement","key":"n","value":-2147483648})");
    StoryParser parser(OnePlan({Json::Parse(R"({"type":"me","display":[{"input":{"name":"username"}}]})"),
                                Json::Parse(R"({"type":"me","display":[{"choice":1,"value":"key"},{}]})"),
                                Line("", {most, COUNT}), Line("[username] [n] [nobody]")}));
    parser.ProcessInput("Ada", NOTHING);
    parser.ProcessInventory(1, NOTHING);
    // A placeholder without a matching input stays in the text as written.
    EXPECT_EQ(Tap(parser), "Ada 2147483647 [nobody]");
    EXPECT_EQ(Saved(parser)["inputs"]["inventory"], Value::array({"key"}));
}

TEST(StoryParser, EachKindOfDialogGetsItsBubble)
{
    const std::pair<const char*, Type> cases[] = {
        {R"({"type":"voice"})", Type::Actor},
        {R"({"type":"me","options":{"display":"thoughts"},"display":[{}]})", Type::MeThoughts},
        {R"({"type":"me","display":[{"type":"inventory"},{"type":"direction"},{}]})",
         Type::ChoicesDirections},
        {R"({"type":"wear"})", Type::ChoicesWear},
        {R"({"media":{"type":"images"}})", Type::CollectionImage},
        {R"({"media":{"type":"audios"}})", Type::CollectioAudio},
        {R"({"media":{"type":"videos"}})", Type::CollectionVideo},
        {R"({"media":{"type":"unknown","name":"vibrate"}})", Type::Vibrations},
        {R"({"media":{"type":"unknown","name":"shaking"}})", Type::Shaking},
        {"7", Type::Me}};
    for (const auto& [dialog, type] : cases)
        EXPECT_EQ(StoryParser(OnePlan(List(1, Json::Parse(dialog)))).GetCurrentState()->bubbleType, type)
            << dialog;
}

TEST(StoryParser, ACallFindsItsActorsPicturesAndNumber)
{
    // Bo has no display entries, so the state goes on to Cy but keeps both as actors. The id is a
    // number here and a string in the assets, and the two must still match.
    Value document = OnePlan({Json::Parse(R"({"type":"actor","id":5,"name":"Bo","emotion":"sad"})"),
                              Json::Parse(R"({"type":"actor","id":6,"name":"Cy","display":[{}]})")},
                             "call");
    document["assets"] = Json::Parse(R"({"actors":[{"id":"5","title":"Bo","phone":"555","asset":{
        "path_root":"r/","files":[{"key":"stay","url":"1"},{"key":"stay","url":"2"},{"key":"thumb","url":"t"}]}}]})");
    const StoryParser parser(document);
    const Story::StoryStep step = parser.GetCurrentState();

    ASSERT_EQ(step->actors.size(), 2U);
    // Of two files with the same key the later one is used, while the list of images further down
    // contains both.
    EXPECT_EQ(step->actors[0].image, "r/2");
    EXPECT_EQ(step->actors[1].image, "");
    // The header names the speaker Cy, whereas the three phone fields come from Bo, the actor that
    // has an entry in the assets.
    EXPECT_THAT((QStringList{step->bubbleHeader, step->phoneTitle, step->phoneThumbnail, step->phoneNumber}),
                ElementsAre("Cy", "Bo", "r/t", "555"));
    EXPECT_THAT(parser.GetAllImageAssets(), ElementsAre("r/1", "r/2", "r/t"));
}

TEST(StoryParser, HostileDocumentsAreRefusedOrSurvived)
{
    for (const char* path : {"/scenario/sequences", "/assets", "/chapter", "/infos/userData/chapters/0",
                             "/infos/userData/choices", "/infos/userData/inputs"}) {
        Value document = OnePlan({Line("a")});
        document[Value::json_pointer(path)] = nullptr;
        EXPECT_THROW(StoryParser{document}, Engine::FormatFailure) << path;
    }
    for (const char* key : {"sequence_num", "plan_num", "dialog_num"}) {
        for (const int extreme : {INT_MIN, INT_MAX}) {
            // A saved position far out of range has to count as a finished chapter and must not be
            // used as an index.
            Value document = OnePlan({Line("a")});
            document["infos"]["userData"]["chapters"][0][key] = extreme;
            EXPECT_TRUE(StoryParser(document).IsChapterCompleted()) << key;
        }
    }

    // 60,000 empty plans and dialogs lie before the only line. Skipping them must be a loop, since
    // one nested call per skipped step could exhaust the stack.
    List plans(30'000, Plan({}));
    plans.push_back(Plan(List(30'000, Dialog("me", {}))));
    plans.push_back(Plan({Line("[0]")}));
    Value document = Chapter({plans});
    // Input 0 is "[1][1]", input 1 is "[2][2]" and so on, so replacing placeholders inside
    // replaced text would double the length at each of 60 levels.
    for (int i = 0; i < 60; ++i)
        document["infos"]["userData"]["inputs"][std::to_string(i)] =
            Json::FromString(QString("[%1][%1]").arg(i + 1));
    // Info messages are switched off for this one parse, and the empty rules below restore the
    // default for the tests that follow.
    QLoggingCategory::setFilterRules("quillory.info=false");
    EXPECT_EQ(StoryParser(std::move(document)).GetCurrentState()->bubbleType, Type::Narrative);
    QLoggingCategory::setFilterRules({});
}

} // namespace
} // namespace Quillory::Testing
