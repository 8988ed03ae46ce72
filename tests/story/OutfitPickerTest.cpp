/*
 * Drives the step in which the player picks one item per category, confirms it and so dresses the
 * avatar. Confirming runs through up to three stages: unlocking a priced item, sending the picks
 * to the server and paying for the step forward. The tests make each stage fail, wait or answer
 * too late, and count the requests to see that none is repeated or lost. Dress builds the chapter
 * with its pictures, and IsDone tells whether the step was left.
 */
#include "core/ActionEvents.h"
#include "core/DeviceUtils.h"
#include "tests/story/ChapterScript.h"
#include "ui/l10n/LocalizationManager.h"

namespace Quillory::Testing {
namespace {

using namespace Script;
using testing::ElementsAre;

// These addresses contain game 1 and chapter 11, so the chapters played here must keep those
// numbers.
const QString UNLOCK = "games/1/chapters/11/unlock/wear";
const QString STORE_PICKS = "store/me/1";
const QString CONFIRM = "confirmOutfit", NEXT = "nextItem", PREVIOUS = "previousItem";

const Json::Value BODIES = Json::Parse(R"({"title": "Body", "items": [{"id": 1}, {"id": 2}, {"id": 9}]})");
const Json::Value HATS = Json::Parse(R"({"title": "Hat", "items": [{"id": 3, "currency": "hard", "amount": 7},
                                                                  {"id": 1, "currency": "soft", "amount": 40}]})");
const Json::Value NOTHING = Json::Parse(R"({"title": "Shoes", "items": []})");

class OutfitPicker : public ScriptedChapter {
protected:
    /// Item 1 is red, 2 is blue, 3 is a half-transparent green; 9 has no picture.
    void Dress(const List& categories)
    {
        List objects;
        for (const QColor& color : {QColor(Qt::red), QColor(Qt::blue), QColor(0, 255, 0, 128)}) {
            // The id is taken from the list before the picture is added, which gives 1, 2 and 3 in
            // the order of the colors.
            const int id = int(objects.size()) + 1;
            const QString address = server.ServePicture("layer" + QString::number(id), {16, 16}, color);
            objects.push_back({{"id", id},
                               {"asset",
                                {{"path_root", Json::FromString(address)},
                                 {"files", List(1, {{"key", "default"}, {"url", ""}})}}}});
        }
        Play({.mode = "classic", .dialogs = {Dialog("wear", categories), Line("Done")}, .objects = objects});
    }

    QStringList Bodies(const QString& path) const
    {
        QStringList bodies;
        for (const auto& request : server.Requests(path)) bodies.append(Json::Compact(request.JsonBody()));
        return bodies;
    }
    // The confirm button goes away with the step, so its absence is the sign that the story has
    // moved on.
    bool IsDone() const { return !Shows(CONFIRM); }
};

TEST_F(OutfitPicker, LaysThePicksOverOneAnotherAndMakesThemTheAvatar)
{
    // The counter reads the same in every language.
    Utils::SetLocale("fr-FR");
    ActionEvents::LanguageChanged();
    Localization::LocalizationManager::Instance()->LoadDictionary(std::nullopt);
    Dress({BODIES, NOTHING, HATS});
    // The 3 counts the items of the first category, not the categories.
    EXPECT_TRUE(Shows("Choice (1/3)"));
    EXPECT_FALSE(Shows(PREVIOUS) || Shows("outfitPrice"));
    Press(NEXT);
    Press(NEXT);
    EXPECT_TRUE(Shows("Choice (3/3)"));
    EXPECT_FALSE(Shows(NEXT));
    // Item 9 has no object behind it, so the preview is empty but the item can still be reached
    // and left.
    EXPECT_TRUE(PictureOf("outfitPreview").isNull());
    Press(PREVIOUS);
    // A tap on the stage must not carry the story past the picker. The confirmation after it takes
    // item 2, which is free, and opens the hats, because the category without items is skipped.
    Tap();
    Press(CONFIRM);
    EXPECT_EQ(server.Count(UNLOCK), 0);

    Press(NEXT);
    EXPECT_TRUE(Shows("40"));
    EXPECT_EQ(Find("outfitPrice")->property("hard"), false);
    Press(PREVIOUS);
    EXPECT_EQ(Find("outfitPrice")->property("hard"), true);

    User().HardCurrency = 7;
    // A refusal of the picks does not hold the story back, unlike the 503 in the next test.
    server.On(STORE_PICKS, {.status = 400});
    Press(CONFIRM);
    EXPECT_THAT(Bodies(UNLOCK), ElementsAre(R"({"item_id":3})"));
    EXPECT_THAT(Bodies(STORE_PICKS), ElementsAre(R"({"items_id":[2,3]})"));
    EXPECT_TRUE(IsDone());
    ASSERT_TRUE(Player()->GetAvatarImage());
    const QColor avatar = Player()->GetAvatarImage().Texture().pixelColor(0, 0);
    // Item 3 lies over item 2. Its alpha of 128 out of 255 gives green 128 and leaves 255 - 128 =
    // 127 of the blue below; the margin of 2 allows for rounding.
    EXPECT_NEAR(avatar.green(), 128, 2);
    EXPECT_NEAR(avatar.blue(), 127, 2);
}

TEST_F(OutfitPicker, CanBeConfirmedAgainAfterEverySetbackAndRecordsAndUnlocksOnce)
{
    Dress({HATS});
    User().HardCurrency = 6;
    Press(CONFIRM);
    // The text is inside the button, so the click goes to its parent.
    Click(Find("Close")->parentItem());
    Settle();
    Press(CONFIRM);
    ASSERT_TRUE(Shows("Close"));
    Leave();
    EXPECT_EQ(server.Count(UNLOCK), 0);

    User().HardCurrency = 7;
    server.Once(UNLOCK, {.status = 400});
    Press(CONFIRM);
    server.On(UNLOCK, {.status = 503});
    Press(CONFIRM);
    // A minute leaves time for further attempts after a 503. As the unlock never succeeded, no
    // picks may be sent.
    Advance(60);
    EXPECT_EQ(server.Count(STORE_PICKS), 0);

    // From here the counts begin at zero, so the single unlock expected at the end covers the
    // failed sending of picks and both later presses.
    server.ForgetRequests();
    server.On(UNLOCK, {});
    server.On(STORE_PICKS, {.status = 503});
    Press(CONFIRM);
    Advance(60);
    EXPECT_FALSE(Shows(NEXT));
    server.On(STORE_PICKS, {});
    // The step costs 10. With 9 the picks can be sent but the story stays where it is.
    User().SoftCurrency = 9;
    Press(CONFIRM);
    EXPECT_FALSE(IsDone());

    User().SoftCurrency = 10;
    Press(CONFIRM);
    EXPECT_TRUE(IsDone());
    EXPECT_EQ(server.Count(UNLOCK), 1);
    // The picks may be sent more than once, but must be the same each time.
    EXPECT_THAT(Bodies(STORE_PICKS), testing::Each(R"({"items_id":[3]})"));
}

TEST_F(OutfitPicker, StandsStillWhileAConfirmationIsUnderWay)
{
    Dress({HATS});
    server.Once(UNLOCK, Reply::Held());
    // While the unlock is open, neither the change of item nor the second confirmation may take
    // effect; otherwise item 1 could be recorded instead of 3.
    for (const QString& button : {CONFIRM, NEXT, CONFIRM}) Press(button);
    EXPECT_TRUE(Shows("Choice (1/2)"));
    server.Release();
    Settle();
    EXPECT_EQ(server.Count(UNLOCK), 1);
    EXPECT_THAT(Bodies(STORE_PICKS), ElementsAre(R"({"items_id":[3]})"));
}

TEST_F(OutfitPicker, AReplyAfterTheStoryHasClosedMovesNothing)
{
    for (const QString& held : {UNLOCK, STORE_PICKS}) {
        Dress({HATS});
        server.Once(held, Reply::Held());
        Press(CONFIRM);
        Leave();
        // In the second round the same story is open again when the old reply arrives, so the
        // reply must be tied to the run that asked and not just to an open picker.
        if (held == STORE_PICKS) Dress({HATS});
        // Forgotten before the release, so that whatever is counted afterwards was caused by the
        // late reply.
        server.ForgetRequests();
        server.Release();
        Advance(2);
        EXPECT_EQ(server.Count(), 0);
        EXPECT_EQ(User().SoftCurrency, 1000);
    }
}

TEST_F(OutfitPicker, AStepWithNothingToWearMovesOnAsSoonAsItCanBePaid)
{
    Dress({});
    EXPECT_TRUE(IsDone());
    // With no category at all the step passes by itself, at the usual price of 10.
    EXPECT_EQ(User().SoftCurrency, 990);
    Leave();

    User().SoftCurrency = 0;
    Dress({NOTHING});
    User().SoftCurrency = 10;
    // Without money the empty step has to wait, and the confirm button is what tries the payment
    // again.
    Press(CONFIRM);
    EXPECT_TRUE(IsDone());
    EXPECT_EQ(server.Count(STORE_PICKS), 0);
}

} // namespace
} // namespace Quillory::Testing
