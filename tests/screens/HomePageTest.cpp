/*
 * Tests the home page, the sheet of a story and the tab bar, each from a complete sign-in. A test
 * edits the JSON reply first and then launches, since a change to the reply counts only once it is
 * handed to the server again. Pictures come from the same server, so holding one back keeps the
 * page waiting. The three fixture names stand for one class and only sort the tests into groups.
 */
#include "platform/device/Storage.h"
#include "platform/engine/Scene.h"
#include "screens/home/BookDisplayScreen.h"
#include "screens/home/HomePageCanvas.h"
#include "screens/home/HomeWidgetViews.h"
#include "tests/screens/SignInFixture.h"
#include "ui/tapbar/TapBarMenu.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QTest>

namespace Quillory::Testing {
namespace {

using namespace Screens::Home;
using Screens::BookDisplay::BookDisplayScreen;
using UI::TapBar::TapBarMenu;

using HomePage = SignInFixture;
using StorySheet = SignInFixture;
using TabBar = SignInFixture;

struct TabPage : UI::CustomCanvasSceneObject {
    TabPage()
    {
        setParent(Engine::Scene::Instance()->Root());
        setParentItem(Engine::Scene::Instance()->Root());
    }
    bool HasBottomBar() const override { return true; }
};

// The property must hold a picture slot, because the pointer is used without a check.
Engine::Sprite SpriteOf(const QObject* view, const char* slot)
{
    return view->property(slot).value<PictureSlot*>()->GetSprite();
}

// Returns every selected tab, so comparing with a list of one also proves that no other tab is
// highlighted.
QStringList SelectedTabs()
{
    QStringList targets;
    for (const auto* tab : Engine::FindInChildren<UI::TapBar::TapBarItemView>(TapBarMenu::Instance()))
        if (tab->property("isSelected").toBool()) targets.append(tab->Target());
    return targets;
}

TEST_F(HomePage, ShowsEachKindOfSectionInTheServersOrderWithItsOwnPicture)
{
    // Each picture has its own width, so the width of a tile's texture tells which of the three
    // the section chose.
    enum Width { IMAGE = 10, THUMB = 20, PROMOTION = 30 };
    Json::Value story = Story(12, "Low Tide");
    story["image"] = Json::FromString(server.ServePicture("image.png", {IMAGE, 8}));
    story["thumb"] = Json::FromString(server.ServePicture("thumb.png", {THUMB, 8}));
    story["promotion"] = Json::FromString(server.ServePicture("promotion.png", {PROMOTION, 8}));
    // The first picture is both preloaded and shown, yet may be fetched only once. The second
    // appears nowhere on the page and must be fetched all the same.
    reply["payload"]["preload"]["assets"]["images"] = {story["image"],
                                                       Json::FromString(server.ServePicture("later.png"))};
    const std::pair<const char*, Width> kinds[] = {
        {"covers", THUMB},    {"carousel", PROMOTION}, {"categories", IMAGE}, {"cards", THUMB},
        {"panel", PROMOTION}, {"ranking", THUMB},      {"thumbs", THUMB}};
    // Neither of these may appear: the first type is in the wrong case and the second section has
    // no items. That leaves the seven kinds added below.
    Sections() = {{{"type", "Carousel"}, {"items", {story}}}, {{"type", "cards"}, {"title", "Empty"}}};
    for (const auto& [type, width] : kinds)
        Sections().push_back({{"type", type}, {"title", type}, {"items", {story, story}}});
    Start();

    const auto sections = Engine::FindInChildren<HomeWidgetContainerView>(HomePageCanvas::Instance());
    ASSERT_EQ(sections.size(), 7);
    for (int i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(kinds[i].first);
        EXPECT_EQ(sections[i]->property("txtTitle").toString(), kinds[i].first);
        const auto tiles = Engine::FindInChildren<HomeWidgetBaseView>(sections[i]);
        ASSERT_EQ(tiles.size(), 2);
        EXPECT_EQ(SpriteOf(tiles[1], "coverImage").Texture().width(), kinds[i].second);
        // Every tile must open a sheet, which is closed again so that the next section can be
        // clicked.
        Click(tiles[1]);
        Settle();
        Tap("Close");
    }
    // There are two tiles to a section, so the numbering ends at 2.
    EXPECT_TRUE(Shows("1") && Shows("2") && !Shows("3"));
    EXPECT_EQ(server.Count("image.png"), 1);
    EXPECT_EQ(server.Count("later.png"), 1);
}

TEST_F(HomePage, FillsTheFirstScreenAtOnceAndBuildsTheSectionsBelowItAMomentLater)
{
    Sections() = Json::Value::array();
    for (int index = 0; index < 12; ++index)
        Sections().push_back(
            {{"type", "cards"}, {"title", "Row " + std::to_string(index)}, {"items", {FirstStory()}}});
    const auto built = [] {
        return Engine::FindInChildren<HomeWidgetContainerView>(HomePageCanvas::Instance());
    };
    QList<HomeWidgetContainerView*> atFirst;
    const QObject owner;
    // The sections are collected inside the event, because all twelve exist by the time Start
    // returns.
    HomePageCanvas::OnHomePageLoaded.AddOnce(&owner, [&] { atFirst = built(); });
    Start();

    ASSERT_FALSE(atFirst.isEmpty());
    EXPECT_LT(atFirst.size(), 12);
    QQuickItem* const last = atFirst.last();
    // The lower edge of the last section built so far must reach the bottom of the page, or the
    // player would see a gap.
    EXPECT_GE(last->mapToItem(HomePageCanvas::Instance(), QPointF(0, last->height())).y(),
              HomePageCanvas::Instance()->height())
        << "the first screen is full";
    // The late sections must follow the early ones in the server's order, with none missing or
    // built twice.
    const auto sections = built();
    ASSERT_EQ(sections.size(), 12);
    for (int index = 0; index < 12; ++index)
        EXPECT_EQ(sections[index]->property("txtTitle").toString(), QString("Row %1").arg(index));
}

TEST_F(HomePage, ItsLastPicturesAreDecodedWhileTheNextLaunchSignsInAndLetGoWhenNoLongerShown)
{
    const QString cover = server.ServePicture("cover.png", {30, 8});
    FirstStory()["thumb"] = Json::FromString(cover);
    Start();
    // Stops a launch at the point where the sign-in is asked but not answered and no picture is
    // being decoded any more. The reply is written out on each call, so edits made before the call
    // are part of it.
    const auto relaunchUntilSignIn = [this] {
        server.ForgetRequests();
        server.On(JOIN, Reply::Held(Json::Compact(reply)));
        Launch();
        return WaitUntil([this] { return server.Count(JOIN) == 1 && Engine::DecodingInPool() == 0; });
    };
    Helpers::AssetCache& cache = *Helpers::AssetCache::Instance();
    const QString coverFile = cache.GetLocalPathForFile(cache.GetValue(cover).value().fileName);

    ASSERT_TRUE(relaunchUntilSignIn());
    const QByteArray coverBytes = Device::Storage::Read(coverFile).value();
    // With its file gone, the picture can only come from memory. The bytes are kept to put the
    // file back for the page that is built next.
    ASSERT_TRUE(QFile::remove(coverFile));
    EXPECT_EQ(Helpers::AssetCache::Instance()->LoadSprite(cover).Texture().width(), 30)
        << "in memory before the sign-in answers";
    Device::Storage::WriteAtomically(coverFile, coverBytes);
    server.Release(JOIN);
    Settle();
    ASSERT_TRUE(Shell::Instance()->IsHomeOnTop());

    // At this launch the old cover is still the last one shown, and the new reply replaces it.
    // Once the page is up, neither memory nor the removed file can supply it, so the placeholder
    // comes back.
    FirstStory()["thumb"] = Json::FromString(server.ServePicture("other.png", {40, 8}));
    ASSERT_TRUE(relaunchUntilSignIn());
    server.Release(JOIN);
    Settle();
    ASSERT_TRUE(Shell::Instance()->IsHomeOnTop());
    ASSERT_TRUE(QFile::remove(coverFile));
    const Engine::Sprite placeholder = Engine::Sprite::Blank();
    EXPECT_EQ(Helpers::AssetCache::Instance()->LoadSprite(cover, placeholder), placeholder)
        << "the picture that the page no longer shows was let go";
}

TEST_F(HomePage, ComesOnceAPictureWhoseServerNeverAnswersHasHadItsRetriesAndShowsItsPlaceholder)
{
    // Four waits of 120 make 480. The clock is compared with this directly, so it has to start
    // near zero at the launch.
    constexpr double FOUR_TIMEOUTS = 4 * 120;
    server.On("never.png", Reply::Held());
    Json::Value shown = Story(13, "High Tide");
    shown["image"] = Json::FromString(server.ServePicture("shown.png", {12, 8}));
    FirstStory()["image"] = Json::FromString(server.Url("never.png"));
    // A section whose tiles show the same pictures as the page waits for.
    Sections()[0]["type"] = "categories";
    Sections()[0]["items"].push_back(shown);
    Start();
    // The other picture has been served, but one that is outstanding is enough to hold back the
    // whole page.
    EXPECT_EQ(loads, 0);

    // The limit is 960, twice the expected time, so a load that is merely late fails at the clock
    // check below and shows by how much.
    ASSERT_TRUE(WaitUntil([this] { return loads == 1; }, 2 * FOUR_TIMEOUTS));
    EXPECT_NEAR(Engine::Clock::Now(), FOUR_TIMEOUTS, 2);
    EXPECT_TRUE(Shell::Instance()->IsHomeOnTop());
    const auto tiles = Engine::FindInChildren<HomeWidgetBaseView>(HomePageCanvas::Instance());
    ASSERT_EQ(tiles.size(), 2);
    // The tile without a picture stays on the page with its title, and its neighbour is not
    // affected.
    EXPECT_FALSE(SpriteOf(tiles[0], "coverImage").IsValid());
    EXPECT_EQ(SpriteOf(tiles[1], "coverImage").Texture().width(), 12);
    EXPECT_TRUE(Shows("Low Tide") && Shows("High Tide"));
}

TEST_F(HomePage, ScrollsByDragAndByWheelOverARowThatScrollsSideways)
{
    const Json::Value story = Story(12, "Low Tide");
    Sections() = Json::Value::array();
    for (int i = 0; i < 6; ++i) Sections().push_back({{"type", "cards"}, {"items", {story, story, story}}});
    Start();
    const QQuickItem* tile = Engine::FindInChildren<HomeWidgetBaseView>(HomePageCanvas::Instance()).first();
    // The tile's height in the scene stands for the scroll position: it gets smaller as the page
    // moves up.
    const auto top = [tile] { return tile->mapToScene({}).y(); };

    Render();
    const double atFirst = top();
    const QPointF overTile = tile->mapToScene({100, 300});
    // A vertical delta of -120 is one notch downwards. The pointer is over a row that scrolls
    // sideways, which must pass the movement on to the page.
    QWheelEvent wheel(overTile, overTile, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Engine::Scene::Instance()->Window(), &wheel);
    // A wheel's glide runs on Qt's own clock.
    EXPECT_TRUE(QTest::qWaitFor([&] { return top() < atFirst; }));

    // The drag goes straight up, from 0.8 to 0.2 of the height, and must not count as a tap that
    // opens a sheet.
    Drag({0.2, 0.8}, {0.2, 0.2});
    EXPECT_LT(top(), atFirst - 200);
    EXPECT_FALSE(Stack()->HasModalOpen());
}

TEST_F(StorySheet, ReadsOnOrRestartsAfterAYes)
{
    // Each row is a way through the questions and the one request it must end in. "No" leads back
    // to the choice between chapter and story, and "Cancel" back to the sheet.
    const struct {
        QStringList taps;
        const char* request;
        bool namesChapter;
    } cases[] = {
        {{"Read"}, "story/12/play", true},
        {{"Restart", "Restart the chapter", "Yes"}, "story/12/chapters/34/restart", false},
        {{"Restart", "Restart the chapter", "No", "Restart the story", "Yes"}, "story/12/restart", true},
        {{"Restart", "Cancel", "Read"}, "story/12/play", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.request);
        // The held reply keeps the game at the story's start, so there is something to go back
        // from.
        server.On(row.request, Reply::Held());
        Start();
        Tap("Low Tide");
        EXPECT_FALSE(TapBarMenu::Instance()->IsActive());
        ASSERT_EQ(server.Count("story/12/fetch"), 1);
        EXPECT_THAT(server.Requests("story/12/fetch")[0].headers["authorization"].toStdString(),
                    testing::EndsWith(TOKEN));

        for (const QString& text : row.taps) Tap(text);
        // The request may follow some time after the last tap, hence the wait.
        EXPECT_TRUE(WaitUntil([&] { return server.Count(row.request) == 1; }, 10));
        EXPECT_EQ(Shows("The Keeper"), row.namesChapter);

        // Going back must show the sheet itself, not the restart choice that was open when the
        // player left it.
        PressBack();
        Settle();
        EXPECT_TRUE(Shows("Read"));
        EXPECT_FALSE(Shows("Restart the story"));
        server.Release();
    }
}

TEST_F(StorySheet, IsRefilledInPlaceAndRestartsOnlyTheStoryAskedAbout)
{
    FirstStory()["image"] = Json::FromString(server.ServePicture("cover.png"));
    Sections()[0]["items"].push_back(Story(13, "High Water"));
    server.On("story/12/restart", Reply::Held());
    Start();
    // Start launches a new game, so the sheet is looked up only after it.
    const BookDisplayScreen* sheet = BookDisplayScreen::Instance();
    // Stops with the question about story 12 still unanswered.
    for (const auto* text : {"Low Tide", "Restart", "Restart the story"}) Tap(text);
    EXPECT_TRUE(SpriteOf(sheet, "imgCover").IsValid());

    // The sheet changes to story 13 behind the open question. Story 99 is not in the reply, so
    // asking for it must leave the sheet as it is.
    HomePageCanvas::ShowWidgetDetails(13);
    HomePageCanvas::ShowWidgetDetails(99);
    EXPECT_EQ(sheet->Title(), "High Water");
    EXPECT_EQ(sheet->opacity(), 1);
    // Story 13 has no picture, and the cover of story 12 must not stay behind.
    EXPECT_FALSE(SpriteOf(sheet, "imgCover").IsValid());
    EXPECT_EQ(HomePageCanvas::Instance()->arrModalScreens.size(), 1);

    // The answer belongs to the story that the question was about, 12, although the sheet now
    // shows 13.
    Tap("Yes");
    EXPECT_TRUE(WaitUntil([&] { return server.Count("story/12/restart") == 1; }, 10));
}

TEST_F(StorySheet, KeepsTheLinesOfALongTitleTogetherAndElidesItAfterThree)
{
    // The title font's own spacing puts lines 1.39 of its size apart, which reads as two titles.
    constexpr double MOST_LINE_SPACING = 1.25;
    // The second title has letters with marks above them, which need room between the lines.
    const struct {
        const char* title;
        int lines;
        bool elided;
    } cases[] = {
        {"Wrong Number, Right Train", 2, false},
        {"Ёлка, Йошкар-Ола и Щёлково", 2, false},
        {"The Night Train North, Past Every Sleeping Station and Snowbound Crossing of the Land", 3, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.title);
        FirstStory()["title"] = row.title;
        Start();
        Resize({450, 800});
        Tap(row.title);
        Render();
        // The tile on the page has the same title, so only a text item inside the sheet will do.
        const QList<QQuickItem*> found = FindAll(row.title);
        const auto title = std::ranges::find_if(found, [](const QQuickItem* item) {
            return item->inherits("QQuickText") && BookDisplayScreen::Instance()->isAncestorOf(item);
        });
        ASSERT_NE(title, found.end());

        EXPECT_EQ((*title)->property("lineCount").toInt(), row.lines);
        EXPECT_EQ((*title)->property("truncated").toBool(), row.elided);
        // The box keeps the first line whole, so each line after it adds one spacing.
        const QFont font = (*title)->property("font").value<QFont>();
        const double firstLine = std::ceil(QFontMetricsF(font).height());
        // With a font size of 20 and a first line of 28, two lines may be at most 28 + 25 = 53
        // high. Every row has two lines or more, so the divisor is never zero.
        EXPECT_LE(((*title)->height() - firstLine) / (row.lines - 1), MOST_LINE_SPACING * font.pixelSize());
        PressBack();
        Settle();
    }
}

TEST_F(TabBar, OpensTheLastSelectedTabAndSwitchesBetweenThePages)
{
    // Two tabs claim to be selected, and the later one wins.
    Tabs() = {Tab("homepage", "selected"), Tab("rewards", "selected"), Tab("library")};
    FirstStory()["image"] = HeldPicture("cover.png");
    server.On(JOIN, Reply::Ok(Json::Compact(reply)));
    // Start is not used here, because the two pages must be in place after the launch and before
    // the reply is handled.
    Launch();
    for (const char* name : {"rewardsPage", "libraryPage"})
        TapBarMenu::Instance()->setProperty(name,
                                            QVariant::fromValue<UI::CustomCanvasSceneObject*>(new TabPage));
    Settle();
    const auto isOpen = [](const char* page) {
        return Stack()->PeekScene() == TapBarMenu::Instance()->property(page).value<QObject*>();
    };
    EXPECT_TRUE(isOpen("rewardsPage"));
    server.Release();
    Settle();
    // The home page comes to the front when it is complete, while the highlight stays on the tab
    // that the reply selected.
    EXPECT_TRUE(isOpen("homePage")) << "once its pictures are there";
    EXPECT_EQ(SelectedTabs(), QStringList{"rewards"});
    EXPECT_EQ(loads, 1);

    for (const auto& [tab, page] : {std::pair{"library", "libraryPage"}, {"homepage", "homePage"}}) {
        Tap(tab);
        EXPECT_TRUE(isOpen(page));
        EXPECT_EQ(SelectedTabs(), QStringList{tab});
    }
    // Changing tabs must not pile up pages: nothing lies under the home page, and under the
    // library lies the home page, not the rewards visited in between.
    EXPECT_EQ(Stack()->PeekScene_1(), nullptr);

    Tap("rewards");
    Tap("library");
    EXPECT_EQ(Stack()->PeekScene_1(), HomePageCanvas::Instance());
}

} // namespace
} // namespace Quillory::Testing
