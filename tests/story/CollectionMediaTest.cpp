/*
 * Checks how pictures, videos and sounds of a collection are shown and how a locked picture is
 * bought, on the classic stage and in the chat. Locked and unlocked pictures are served in
 * different colors, so the color on screen tells which reply took effect. Held replies let a test
 * act while an unlock request is still open.
 */
#include "tests/story/ChapterScript.h"

namespace Quillory::Testing {
namespace {

using namespace Script;

const QString UNLOCK = "story/1/chapters/11/unlock/media";

class CollectionMedia : public ScriptedChapter {
protected:
    // The name of a color starts with "#", which would begin a fragment in an address, so mid(1)
    // drops it.
    Json::Value Picture(int price, QColor color)
    {
        return Media("images", server.ServePicture(color.name().mid(1), {16, 16}, color).toStdString(),
                     price);
    }
    QString Unlocked()
    {
        return QString(R"({"payload": {"file": "%1"}})")
            .arg(server.ServePicture("clear", {16, 16}, Qt::green));
    }
};

class CollectionPicture : public CollectionMedia, public testing::WithParamInterface<const char*> {};

TEST_P(CollectionPicture, IsUnlockedByOneRequestAndCanBeTriedAgainAfterARefusal)
{
    Play({GetParam(), {Picture(3, Qt::red), Line("Next")}});
    EXPECT_EQ(ColorOf("collectionPicture"), Qt::red);
    EXPECT_TRUE(Shows("3"));

    // One diamond short: the press sends no request, and Leave goes back from what it opened.
    User().HardCurrency = 2;
    Press("unlockPicture");
    Leave();
    EXPECT_EQ(server.Count(UNLOCK), 0);

    User().HardCurrency = 3;
    // The refusal is answered once, so the next press has to send a second request. The press
    // after that meets the held reply and must not send a third.
    server.Once(UNLOCK, Reply::Ok(R"({"errors": {}})"));
    Press("unlockPicture");
    server.Once(UNLOCK, Reply::Held(Unlocked()));
    Press("unlockPicture");
    Press("unlockPicture");
    ASSERT_EQ(server.Count(UNLOCK), 2);
    EXPECT_EQ(Json::Text(server.Requests(UNLOCK).back().JsonBody(), "token"), "t3");

    server.Release();
    Settle();
    EXPECT_EQ(ColorOf("collectionPicture"), Qt::green);
    // Unlocking swaps the picture but does not move the story on.
    EXPECT_FALSE(Shows("unlockPicture") || Shows("Next"));
}

INSTANTIATE_TEST_SUITE_P(InEitherView, CollectionPicture, testing::Values("classic", "chat"));

TEST_F(CollectionMedia, ALateReplyLeavesTheNextStepsPictureLocked)
{
    Play({"classic", {Picture(3, Qt::red), Picture(4, Qt::blue), Line("Then"), Media("images")}});
    // The reply for the red picture arrives when the blue one is on screen. Blue must stay, and
    // its own unlock must still be possible, which makes the second request.
    server.Once(UNLOCK, Reply::Held(Unlocked()));
    Press("unlockPicture");
    Tap();
    server.Release();
    Settle();
    EXPECT_EQ(ColorOf("collectionPicture"), Qt::blue);
    Press("unlockPicture");
    EXPECT_EQ(server.Count(UNLOCK), 2);

    Tap();
    Tap();
    EXPECT_FALSE(Shows("unlockPicture"));
    EXPECT_TRUE(PictureOf("collectionPicture").isNull());
}

TEST_F(CollectionMedia, AChatPictureIsUnlockedInTheChapterThatShowedIt)
{
    Play({"chat", {Picture(3, Qt::red)}});
    Leave();
    // Chapter 12 is open now, but the older picture is still in the chat and its unlock must go to
    // chapter 11, the one named in UNLOCK.
    Play({.mode = "chat", .dialogs = {Speech(PARTNER, "Hi")}, .chapterId = 12});
    Press("unlockPicture");
    EXPECT_EQ(server.Count(UNLOCK), 1);
}

TEST_F(CollectionMedia, EachPanelOfTheStageShowsForItsOwnStepOnly)
{
    Play({"classic", {Picture(0, Qt::red), Media("videos"), Media("sounds"), Line("End")}});
    const QStringList panels{"collectionPicture", "Video", "Voice message"};
    // The steps above follow the order of the panels, and "none" stands for the closing line,
    // where no panel may be left.
    for (const QString& current : panels + QStringList{"none"}) {
        for (const QString& panel : panels) EXPECT_EQ(Shows(panel), panel == current) << qPrintable(panel);
        Tap();
    }
}

} // namespace
} // namespace Quillory::Testing
