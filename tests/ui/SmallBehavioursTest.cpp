/*
 * Builds small QML snippets around helper components, moves the clock by hand and reads back the
 * properties of the items they act on. Most components sit as children inside the item they
 * change, so a test looks at the parent and not at the component. Timed effects are sampled at
 * chosen moments, with tolerances where a value is still moving. The panel and burst tests also
 * check what remains after an effect: which panel is active, which instance is current and which
 * child items are left.
 */
#include "platform/engine/Placement.h"
#include "tests/support/GameTest.h"
#include "ui/util/AnimationUtils.h"
#include "ui/util/HiddenPanels.h"
#include "ui/util/ParticleBurst.h"
#include "ui/util/ScaleAnimation.h"
#include "ui/util/TextEffects.h"

#include <QFontMetricsF>

namespace Quillory::Testing {
namespace {

using Engine::AnchoredPosition;
using Engine::Behaviour;
using namespace Helpers;

class SmallBehaviours : public GameTest {
protected:
    /// An item whose components have just started.
    QQuickItem* Started(const QString& qml)
    {
        QQuickItem* item = Create(qml);
        // Components begin their work with a frame, so one is run here; times measured afterwards
        // are counted from its end.
        Advance(Engine::Clock::FRAME);
        return item;
    }

    static QString TextOf(const QQuickItem* item) { return item->property("text").toString(); }
};

TEST_F(SmallBehaviours, ColoursAndSizesComeFromTheConfiguration)
{
    // The second row uses keys that are not configured and shows the fallback: gray text at 32
    // pixels.
    const struct {
        QString colorKey, sizeKey, color;
        int size;
    } cases[] = {{"dressup-currentCategory", "assets_expiration_default", "#ff5200", 30},
                 {"missing", "missing", "#808080", 32}};
    for (const auto& [colorKey, sizeKey, color, size] : cases) {
        const QQuickItem* label =
            Started(QString("Label { ColorFromConfig { key: '%1' } FontSizeFromConfig { key: '%2' } }")
                        .arg(colorKey, sizeKey));
        EXPECT_EQ(label->property("color").value<QColor>().name(), color);
        EXPECT_EQ(label->property("font").value<QFont>().pixelSize(), size);
    }
}

TEST_F(SmallBehaviours, AButtonPulsesInCyclesOfTwoAndAHalfDurations)
{
    QQuickItem* button = Started(R"(Item {
        Item { id: shadow; width: 100; height: 100; opacity: 0.8 }
        ScaleAnimation { shadowImage: shadow; duration: 2; scaleVector: Qt.point(1.2, 2) } })");
    const QQuickItem* shadow = button->childItems().first();
    // Each wait adds to the last, so the samples lie at 1, 2, 4.9 and 5.5 seconds. With a duration
    // of 2 the cycle lasts 5: the button shrinks until 1, then the shadow spreads and fades. At 2
    // it is halfway, with opacity 0.4 and 110 by 150 on the way to 120 by 200. At 5.5 the next
    // cycle has begun and the button is shrinking again.
    const struct {
        double wait, scale, alpha, width, height;
    } moments[] = {{1, 0.99, 0.8, 100, 100},
                   {1, 0.995, 0.4, 110, 150},
                   {2.9, 1, 0, 120, 200},
                   {0.6, 0.995, 0.8, 100, 100}};
    for (const auto& [wait, scale, alpha, width, height] : moments) {
        Advance(wait);
        // Measured in the button's coordinates, so the shadow's own spread counts but the button's
        // slight shrinking does not distort it.
        const QRectF spread = shadow->mapRectToItem(button, shadow->boundingRect());
        EXPECT_NEAR(button->scale(), scale, 0.001);
        EXPECT_NEAR(shadow->opacity(), alpha, 0.02);
        EXPECT_NEAR(spread.width(), width, 2);
        EXPECT_NEAR(spread.height(), height, 2);
        EXPECT_NEAR(spread.center().y(), 50, 0.1);
    }

    // Showing the button again must not restart a stopped pulse. Two seconds of a running one
    // would have brought the shadow down to about 0.4.
    Engine::FindInChildren<ScaleAnimation>(button).first()->StopAnimation();
    button->setVisible(false);
    button->setVisible(true);
    Advance(2);
    EXPECT_DOUBLE_EQ(shadow->opacity(), 0.8);
}

TEST_F(SmallBehaviours, APictureBlinksUntilItIsFirstHidden)
{
    QQuickItem* picture = Started("Item { AlphaAnimation {} }");
    EXPECT_NEAR(picture->opacity(), 0.25, 0.02);
    Advance(1.75);
    EXPECT_NEAR(picture->opacity(), 1, 0.02);
    Advance(1.5);
    // Kept from the middle of a blink, away from both ends, so that any further movement would
    // show in the exact comparison below.
    const double alpha = picture->opacity();
    EXPECT_NEAR(alpha, 0.45, 0.03);

    // Hiding ends the blinking for good: after the picture is shown again its opacity stays where
    // it was, instead of going on or returning to 1.
    picture->setVisible(false);
    picture->setVisible(true);
    Advance(1);
    EXPECT_EQ(picture->opacity(), alpha);
}

TEST_F(SmallBehaviours, TheLoadingIndicatorComesInTwoSteps)
{
    Started(R"(LoadingAnimation { object01: a; object02: b
        Behaviour { id: a; objectName: "one"; active: false }
        Behaviour { id: b; objectName: "two"; active: false } })");
    // The first object appears between 0.15 and 0.35 seconds and the second between 0.35 and 0.45,
    // and the first stays when the second comes.
    Advance(0.15);
    EXPECT_FALSE(Shows("one"));
    Advance(0.2);
    EXPECT_TRUE(Shows("one") && !Shows("two"));
    Advance(0.1);
    EXPECT_TRUE(Shows("one") && Shows("two"));
}

TEST_F(SmallBehaviours, ABoundTextStaysUpperCased)
{
    QQuickItem* label = Started("Label { property string word: 'été'; text: word; ToUpper {} }");
    EXPECT_EQ(TextOf(label), "ÉTÉ");
    // The text is bound to this property. Changing it shows that the binding survives the first
    // conversion and that the new value is converted too, including letters outside ASCII.
    label->setProperty("word", "зима");
    EXPECT_EQ(TextOf(label), "ЗИМА");
}

TEST_F(SmallBehaviours, ATextThatIsTooWideIsCutShort)
{
    QQuickItem* label = Create("Label { TextTruncExt {} }");
    // Widths are measured with the label's own font, so the cases hold for whichever font is in
    // use.
    const QFontMetricsF metrics(label->property("font").value<QFont>());
    const struct {
        // The room is given as a text whose width the label gets, plus one pixel against rounding.
        // Room for five letters and the dots yields four letters and the dots, and with hardly any
        // room the dots alone remain.
        QString room, text, shown;
    } cases[] = {
        {"abcdef", "abcdef", "abcdef"}, {"abcde...", "abcdefghijkl", "abcd..."}, {"", "abcdef", "..."}};
    for (const auto& [room, text, shown] : cases) {
        label->setWidth(metrics.horizontalAdvance(room) + 1);
        Engine::FindInChildren<TextTruncExt>(label).first()->SetTextWithEllipsis(text);
        EXPECT_EQ(TextOf(label), shown);
    }
}

TEST_F(SmallBehaviours, ADragOverAFieldScrollsAndATapFocuses)
{
    // The tall field and the large bottom padding make the content higher than the view, so there
    // is something to scroll and the drag starts on the field.
    QQuickItem* list = Started(R"(ScrollColumn { anchors.fill: parent; bottomPadding: 3000
        TextField { objectName: "field"; width: 900; height: 1500; text: "ab"; cursorPosition: 0
                    ScrollInputFieldFixer {} } })");
    const QQuickItem* field = Find("field");
    // The cursor was set to 0, yet the typed letter lands at the end, so the tap both focuses the
    // field and moves the cursor.
    ClickAt({0.5, 0.5});
    Type("c");
    EXPECT_EQ(TextOf(field), "abc");

    // An upward drag that begins on the field moves the list and leaves the field without focus,
    // although the tap before had given it.
    Drag({0.5, 0.6}, {0.5, 0.3});
    EXPECT_GT(list->property("contentY").toDouble(), 0);
    EXPECT_FALSE(field->hasActiveFocus());
}

TEST_F(SmallBehaviours, PanelsSlidePastEachOther)
{
    const auto panels =
        Engine::FindInChildren<Behaviour>(Create("Item { Behaviour {} Behaviour { active: false } }"));
    // Sets the slide distance: the reference item is 400 wide, which is where the 400 in the exits
    // comes from.
    AnimationUtils::SetRectTransform(panels, Create("Item { width: 400; height: 300 }"));
    const struct {
        void (*slide)(Behaviour*, Behaviour*);
        QPointF exit;
    } cases[] = {{AnimationUtils::SlideForward, {-400, 0}},
                 {AnimationUtils::SlideBack, {400, 0}},
                 {AnimationUtils::SlideForwardX, {-400, 20}},
                 {AnimationUtils::SlideBackX, {400, 20}}};
    Behaviour *leaving = panels[0], *coming = panels[1];
    for (const auto& [slide, exit] : cases) {
        // Both panels start each case 20 off vertically. The plain slides bring them back to 0,
        // while the two with an X keep the 20.
        for (Behaviour* panel : panels) Engine::SetAnchoredPosition(panel, {0, 20});
        slide(leaving, coming);
        // The coming panel is placed on the side opposite the exit within the call, before any
        // time passes.
        EXPECT_EQ(AnchoredPosition(coming).x(), -exit.x());
        Advance(0.2);
        EXPECT_TRUE(AnimationUtils::IsAnimating() && leaving->IsActive() && coming->IsActive());
        Advance(0.15);
        EXPECT_FALSE(AnimationUtils::IsAnimating() || leaving->IsActive());
        EXPECT_EQ(AnchoredPosition(leaving), exit);
        EXPECT_EQ(AnchoredPosition(coming), QPointF(0, exit.y()));
        // The panel that has just come in is the active one, so it has to be the one that leaves
        // in the next case.
        std::swap(leaving, coming);
    }
}

TEST_F(SmallBehaviours, OfTwoHiddenPanelsTheFirstLoaderAndTheLastInfoPanelCount)
{
    const LoaderLabel* loader = LoaderLabel::Instance();
    // A guarded pointer, because this item is destroyed while the test runs; it then reads as null
    // instead of dangling.
    const QPointer<QQuickItem> surplus = Create("LoaderLabel {}");
    const QQuickItem* info = Create("InfoPanel {}");
    Settle();
    EXPECT_FALSE(surplus);
    EXPECT_EQ(LoaderLabel::Instance(), loader);
    // The rule is the reverse of the loader's: the panel created last becomes the current
    // instance.
    EXPECT_EQ(InfoPanel::Instance(), info);
    EXPECT_FALSE(loader->isVisible() || info->isVisible());
}

TEST_F(SmallBehaviours, ABurstIsDrawnAndLeavesNothingBehind)
{
    auto* burst = qobject_cast<UI::ParticleBurst*>(Create("ParticleBurst { anchors.fill: parent }"));
    const Engine::Sprite star = Engine::Sprite::Packaged("Icons/star");
    // Taken before the first burst, as the reference for both checks: the picture must differ
    // during a burst and match again afterwards.
    const QImage idle = Screenshot();
    burst->Play(star);
    Advance(1);
    const qsizetype count = burst->childItems().size();
    // Playing again during a burst must not add a second set of items to the one already there.
    burst->Play(star);
    EXPECT_EQ(burst->childItems().size(), count);
    Advance(0.6);
    EXPECT_NE(Screenshot(), idle);
    Advance(1);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(Screenshot(), idle);

    burst->Play(star);
    // Stopping clears the items within the call; the clock does not move before the check.
    burst->Stop();
    EXPECT_TRUE(burst->childItems().isEmpty());
    // The scene may end in the middle of a burst.
    burst->Play(star);
}

} // namespace
} // namespace Quillory::Testing
