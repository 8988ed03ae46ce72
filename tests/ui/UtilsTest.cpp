/*
 * Checks shared helper functions: first pure text and colour conversions, which need no scene,
 * then those that read the phone and screen or change items, which run inside the game fixture.
 * Most tests go through a table of inputs and expected results, with the edge cases beside the
 * ordinary ones. The item tests also depend on timing, since removed children stay in the list
 * until the scene has settled.
 */
#include "core/DeviceUtils.h"
#include "platform/engine/Scene.h"
#include "tests/support/GameTest.h"
#include "ui/assets/PictureSlot.h"
#include "ui/util/SceneUtils.h"
#include "ui/util/TextEffects.h"

namespace Quillory::Testing {
namespace {

using SharedFunctions = GameTest;
using TextCase = std::pair<QString, QString>;

TEST(TextFunctions, AColourIsHexadecimalOrElseGray)
{
    const QString gray = "#ff808080";
    // Input carries alpha last, but the expected names carry it first: 1a38 doubles to 11aa3388
    // and is printed as #8811aa33. One leading hash is optional, and colour names or other lengths
    // give gray.
    const TextCase cases[] = {{"ff0000", "#ffff0000"},
                              {"#FF0000", "#ffff0000"},
                              {"#1a3", "#ff11aa33"},
                              {"1a38", "#8811aa33"},
                              {"#11223344", "#44112233"},
                              {"", gray},
                              {"  ", gray},
                              {"red", gray},
                              {"#12345", gray},
                              {"##123", gray}};
    for (const auto& [text, argb] : cases) EXPECT_EQ(Utils::GetColor(text).name(QColor::HexArgb), argb);
}

TEST(TextFunctions, ACountdownDropsFractionsAndWholeDays)
{
    // 3725 is 1 hour, 2 minutes and 5 seconds. 90000 is one day of 86400 plus 3600, so a single
    // hour remains, and negative time counts as zero.
    const std::pair<double, QString> cases[] = {
        {3725, "01:02:05"}, {59.9, "00:00:59"}, {90000, "01:00:00"}, {-3, "00:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::ConvertSecondsToTimeString(seconds), text);
    EXPECT_EQ(Utils::GetRemainingTime(3725), "01:02:05");
}

TEST(TextFunctions, OnlySpanAndDivTagsAreRemoved)
{
    // In the second case the lone bracket is kept, and so is the last tag, because nothing closes
    // it.
    const TextCase cases[] = {{"<div id='a'><span x>Hi</span> <b>you</b></div>", "Hi <b>you</b>"},
                              {"a > <span>b</span><span c", "a > b<span c"}};
    for (const auto& [text, plain] : cases) EXPECT_EQ(Utils::RemoveHTMLTagsFromText(text), plain);
}

TEST(TextFunctions, TheDigestIsOfAsciiBytesAndInUpperCase)
{
    EXPECT_EQ(Utils::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII is turned into a question mark before hashing, so both texts give
    // the same digest.
    EXPECT_EQ(Utils::CreateMD5("é"), Utils::CreateMD5("?"));
}

TEST(TextFunctions, AnyAddressOrPasswordButAnEmptyOnePasses)
{
    QString message = "kept";
    for (const auto isValid : {Utils::IsEmailValid, Utils::IsPasswordValid}) {
        // A single space is enough to pass, and the message is left untouched whether the check
        // succeeds or fails.
        EXPECT_TRUE(isValid(" ", message));
        EXPECT_FALSE(isValid("", message));
    }
    EXPECT_EQ(message, "kept");
}

TEST_F(SharedFunctions, ANotchNeedsTheModelAndTheShape)
{
    // For the listed model the width must be 2.1 to 2.2 times the height: 840 and 880 by 400 pass,
    // 884 does not, and neither does an upright screen. The last row has a fitting shape but
    // another model.
    const struct {
        QString model;
        QSize screen;
        bool hasNotch;
    } cases[] = {{"iPhone10,3", {840, 400}, true},
                 {"iPhone10,3", {880, 400}, true},
                 {"iPhone10,3", {884, 400}, false},
                 {"iPhone10,3", {400, 860}, false},
                 {"Other", {860, 400}, false}};
    for (const auto& [model, screen, hasNotch] : cases) {
        phone.model = model;
        Resize(screen);
        EXPECT_EQ(Utils::IsNotchExists(), hasNotch) << screen.width();
    }
}

TEST_F(SharedFunctions, CopiesGoWhereTheyAreAskedAndOutlastTheFrameOfTheirRemoval)
{
    QQuickItem* list = Create(R"(Item { objectName: "list"
        property Component row: Item { objectName: "row"; x: 5; scale: 2 } })");
    auto* prefab = list->property("row").value<QQmlComponent*>();
    QQuickItem* middle = Utils::Instantiate(prefab, list);
    // Position 9 lies beyond the end of the list, so the copy is simply placed last.
    QQuickItem* last = Utils::Instantiate(prefab, list, 9);
    QQuickItem* first = Utils::CreateAd(prefab, list, 0);
    EXPECT_THAT(list->childItems(), testing::ElementsAre(first, middle, last));
    // The template has x 5 and scale 2, so these values show that a copy's placement is reset.
    EXPECT_TRUE(first->x() == 0 && first->scale() == 1);
    EXPECT_EQ(Utils::GetGameObjectPath(last), "/list/row");
    EXPECT_EQ(Utils::Instantiate(prefab, nullptr)->parentItem(), Engine::Scene::Instance()->Root());

    Utils::RemoveAllChildren(list);
    QQuickItem* fresh = Utils::Instantiate(prefab, list);
    // The three removed rows are still children at this point, which puts the new one at index 3.
    // Code that counts children right after a removal has to allow for that.
    EXPECT_EQ(list->childItems().indexOf(fresh), 3);
    Settle();
    EXPECT_THAT(list->childItems(), testing::ElementsAre(fresh));
}

TEST_F(SharedFunctions, PicturesAndTextsGoGrayAndGetTheirOwnColoursBack)
{
    PictureSlot first(nullptr), second(nullptr);
    const QList<PictureSlot*> pictures = {&first, &second};
    const QList<QQuickItem*> texts = {Create("Label {}"), Create("Label {}")};
    // Matched to the items by position. The checks read the second item, so mixing up the order
    // would show red instead of blue.
    const QList<QColor> colors = {Qt::red, Qt::blue};
    // Gray comes first, so the second round has to undo it, using the colours passed in again by
    // the caller.
    for (const auto& [isGray, color] : {std::pair(true, "#666666"), {false, "#0000ff"}}) {
        Utils::EnableDisableGrayscale(isGray, pictures, colors);
        Utils::EnableDisableGrayscale(isGray, texts, colors);
        EXPECT_EQ(second.IsGrayscale(), isGray);
        EXPECT_EQ(second.Color().name(), color);
        EXPECT_EQ(texts[1]->property("color").value<QColor>().name(), color);
    }
}

} // namespace
} // namespace Quillory::Testing
