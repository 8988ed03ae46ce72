#pragma once

#include "core/ActionEvents.h"
#include "core/Shell.h"
#include "tests/support/GameTest.h"
#include "ui/BackStackManager.h"

namespace Quillory::Testing {

/// A game that starts as it does for a player: on the splash screen, which signs in at the loopback server.
class SignInFixture : public GameTest {
protected:
    static constexpr auto JOIN = "auth/join";

    void SetUp() override
    {
        options.startWithSplash = true;
        ActionEvents::OnGameLoadedCompletely.Add(&listener, [this] {
            ++loads;
            EXPECT_FALSE(Shell::Instance()->IsSplashOnTop());
            EXPECT_FALSE(Shell::Instance()->AreFirstPagesPending());
        });
    }

    /// A tile whose tap opens its sheet.
    static Json::Value Story(int id, const char* title)
    {
        return {{"id", id},
                {"title", title},
                {"chapter_id", 34},
                {"chapter", "The Keeper"},
                {"actions", {{{"name", "openScreen"}, {"target", "gamesheet"}, {"id", id}}}}};
    }

    static Json::Value Tab(const char* page, const char* state = "default")
    {
        return {{"label", page}, {"state", state}, {"actions", {{{"target", page}}}}};
    }

    Json::Value& Sections() { return reply["payload"]["screens"]["homepage"]["widgets"]; }
    Json::Value& FirstStory() { return Sections()[0]["items"][0]; }
    Json::Value& Tabs() { return reply["payload"]["tapbar"]["items"]; }

    /// The address of a picture that comes only after server.Release(path).
    Json::Value HeldPicture(const QString& path)
    {
        Reply picture = Reply::Picture();
        picture.fault = Fault::Hold;
        server.On(path, picture);
        return Json::FromString(server.Url(path));
    }

    void Start()
    {
        loads = 0;
        server.ForgetRequests();
        server.On(JOIN, Reply::Ok(Json::Compact(reply)));
        Launch();
        Settle();
    }

    void Tap(const QString& text)
    {
        Click(text);
        Settle();
    }

    static UI::BackStackManager* Stack() { return UI::BackStackManager::Instance(); }

    Json::Value reply = {
        {"payload",
         {{"token", TOKEN},
          {"user", {{"id", 7}, {"soft_currency", 1000}, {"hard_currency", 100}}},
          {"tapbar", {{"ui", {{"position", "bottom"}}}, {"items", {Tab("homepage")}}}},
          {"screens",
           {{"homepage", {{"widgets", {{{"type", "cards"}, {"items", {Story(12, "Low Tide")}}}}}}}}}}}};
    /// How often the game has loaded since Start().
    int loads = 0;

private:
    QObject listener;
};

} // namespace Quillory::Testing
