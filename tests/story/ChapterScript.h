#pragma once

#include "core/GameManager.h"
#include "platform/device/Json.h"
#include "story/engine/StoryPlayer.h"
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"

/// Small chapter documents, written inline.
namespace Quillory::Testing::Script {

inline Json::Value Action(const char* action, const char* params)
{
    return {{"action", action}, {"params", Json::Parse(params)}};
}

inline const Json::Value END = Action("end", R"({"value":"chapter"})");
inline const Json::Value COUNT = Action("store", R"({"action":"increment","key":"n","value":1})");

inline Json::Value Priced(int price)
{
    return {{"action", "purchase"}, {"params", {{"value", price}}}};
}

using List = Json::Value::array_t;

inline Json::Value Entry(std::string text, List onclick = {}, int choice = 0)
{
    return {{"text", std::move(text)}, {"choice", choice}, {"onclick", std::move(onclick)}};
}

inline Json::Value Dialog(const char* type, List display)
{
    return {{"type", type}, {"display", std::move(display)}};
}

inline Json::Value Line(std::string text, List onclick = {})
{
    return Dialog("narrative", List(1, Entry(std::move(text), std::move(onclick))));
}

/// A line of `name`'s; with the type "me", one of the player's own.
inline Json::Value Speech(const char* name, std::string text, const char* type = "actor")
{
    Json::Value dialog = Dialog(type, List(1, Entry(std::move(text))));
    dialog["name"] = name;
    return dialog;
}

/// `name` comes on the stage and says nothing.
inline Json::Value Silent(const char* name)
{
    Json::Value dialog = Dialog("actor", {});
    dialog["name"] = name;
    return dialog;
}

/// Answers "Yes" (1), which has the actions, and "No" (2).
inline Json::Value Question(List onYes = {})
{
    return Dialog("me", {Entry("Yes", std::move(onYes), 1), Entry("No", {}, 2)});
}

/// A field that keeps what the player types under `name`.
inline Json::Value Input(const char* label, const char* name, const char* preset)
{
    const Json::Value field = {{"input", {{"label", label}, {"name", name}, {"default", preset}}}};
    return Dialog("me", List(1, field));
}

/// A picture, a sound or a video, which costs `price` to unlock with the token "t<price>".
inline Json::Value Media(const char* type, std::string file = {}, int price = 0)
{
    const Json::Value params = {{"file", std::move(file)}, {"token", "t" + std::to_string(price)}};
    const Json::Value entry = {{"onclick", List(1, Priced(price))}};
    return {{"media", {{"type", type}, {"params", params}}}, {"display", List(1, entry)}};
}

inline Json::Value Plan(List dialogs, const char* mode = "default")
{
    return {{"mode", mode}, {"dialogs", std::move(dialogs)}};
}

/// Chapter `chapterId`, "one", of story `gameId`, at its beginning. Each sequence is a list of plans.
inline Json::Value Chapter(const std::vector<List>& sequences, int gameId = 12, int chapterId = 34)
{
    Json::Value document = Json::Parse(QString(R"({
        "chapter": {"id": %1, "slug": "one"}, "assets": {}, "scenario": {"sequences": []},
        "infos": {"userData": {"game_id": %2, "choices": [], "inputs": {},
            "chapters": [{"sequence_num": 1, "plan_num": 1, "dialog_num": 0, "completed": 0}]}}})")
                                           .arg(chapterId)
                                           .arg(gameId));
    for (const List& plans : sequences) document["scenario"]["sequences"].push_back({{"plans", plans}});
    return document;
}

inline Json::Value OnePlan(List dialogs, const char* mode = "default")
{
    return Chapter({List(1, Plan(std::move(dialogs), mode))});
}

} // namespace Quillory::Testing::Script

namespace Quillory::Testing {

/// Plays a chapter of one plan, written in the test, on the real story screen.
class ScriptedChapter : public GameTest {
protected:
    static constexpr auto PARTNER = "Juno";

    /// Chapter `chapterId` of story `gameId`, played in `mode` from its dialog `dialog`. The top bar shows
    /// `partner` and `thumbnail`, and `objects` are the chapter's pictures of objects.
    struct Staging {
        std::string mode;
        Script::List dialogs;
        int gameId = 1;
        int chapterId = 11;
        std::string partner = PARTNER;
        QString thumbnail;
        Script::List objects;
        int dialog = 0;
    };

    void SetUp() override
    {
        GameTest::SetUp();
        SignIn();
        UI::BackStackManager::Instance()->PushScene(CreatePage(), true);
    }

    static Story::StoryPlayer* Player() { return Story::StoryPlayer::Instance(); }
    static UserProfile& User() { return *GameManager::GetGameData().User; }
    static bool IsStoryOnTop() { return UI::BackStackManager::Instance()->PeekScene() == Player(); }

    void Play(const Staging& staging)
    {
        Json::Value document = Script::Chapter({Script::List(1, Script::Plan(staging.dialogs))},
                                               staging.gameId, staging.chapterId);
        document["chapter"]["mode"] = staging.mode;
        document["assets"]["objects"] = staging.objects;
        document["topbar"] = {{"title", staging.partner}, {"thumb", Json::FromString(staging.thumbnail)}};
        document["infos"]["userData"]["chapters"][0]["dialog_num"] = staging.dialog;
        Player()->Init(document, [] {
            UI::BackStackManager::Instance()->PushScene(Player(), true);
            Player()->SetupScene();
        });
        Advance(3);
    }

    void Leave()
    {
        PressBack();
        Settle();
    }

    /// Clicks, and waits for the fades and the typing that follow.
    void Press(const QString& nameOrText)
    {
        Click(nameOrText);
        Advance(2);
    }
    void Tap()
    {
        ClickAt({0.01, 0.3});
        Advance(2);
    }

    /// The picture that the newest item of that name shows.
    QImage PictureOf(const QString& name) const
    {
        const QQuickItem* item = Find(name);
        return item ? item->property("sprite").value<Engine::Sprite>().Texture() : QImage();
    }
    QColor ColorOf(const QString& name) const
    {
        const QImage picture = PictureOf(name);
        return picture.isNull() ? QColor() : picture.pixelColor(0, 0);
    }
};

} // namespace Quillory::Testing
