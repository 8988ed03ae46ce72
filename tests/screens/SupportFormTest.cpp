/*
 * Drives the support form inside the settings page against a fake server, then checks both the
 * recorded request and what the form shows. The fixture opens the page with two categories,
 * Billing (2) and Ideas (3), fills the form in one go and reads it back as one list, so that whole
 * states can be compared. A held reply lets a test look at the form between the sending and the
 * answer; Release and then Settle bring that answer in.
 */
#include "tests/screens/SettingsFixture.h"
#include "ui/LoadingPanel.h"

namespace Quillory::Testing {
namespace {

constexpr auto SUPPORT = "support/conversations";
constexpr auto THANKS = "Thank you!";

class SupportForm : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        OpenSettings(R"({"screens": {"support": {"categories": [{"id": 2, "name": "Billing"},
                                                                {"id": 3, "name": "Ideas"}]}}})");
        Tap({"Support"});
    }

    void WriteMessage()
    {
        Fill("inputFieldName", "Zoé");
        Fill("inputFieldEmail", "zoe@example.com");
        Fill("inputFieldMessage", "More \"dragons\"");
        Tap({"btnCategory", "Ideas"});
    }

    QStringList Form() const
    {
        // The last entry stands for the picked category, so a list of four empty strings means
        // that the text and the category are both cleared.
        return {TextOf("inputFieldName"), TextOf("inputFieldEmail"), TextOf("inputFieldMessage"),
                Shows("Ideas") ? "Ideas" : ""};
    }

    double AlphaOf(const QString& text) const
    {
        return Find(text)->property("color").value<QColor>().alphaF();
    }
};

TEST_F(SupportForm, SendsWhatWasTypedWithoutTheTokenAndClearsAtOnce)
{
    server.On(SUPPORT, Reply::Held());
    WriteMessage();
    // The second tap comes while the reply is held and must add no request, hence the count of 1
    // below.
    Tap({"Send", "Send"});
    EXPECT_THAT(Form(), testing::Each(""));
    EXPECT_FALSE(Shows(THANKS));

    ASSERT_EQ(server.Count(SUPPORT), 1);
    const RecordedRequest request = server.Requests(SUPPORT)[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_FALSE(request.headers.contains("authorization"));
    // The category travels as a string and the user as a number. One arg() call fills both "%1"
    // places.
    EXPECT_EQ(
        request.body,
        QString(R"({"category_id":"3","email":"zoe@example.com","user_id":7,"message":"More \"dragons\"",)"
                R"("name":"Zoé","infos":{"app_version":"%1","bundle_version":"%1"},"data":{}})")
            .arg(Application::Version()));

    server.Release();
    Settle();
    EXPECT_TRUE(Shows(THANKS));
    EXPECT_THAT(Form(), testing::Each(""));
}

TEST_F(SupportForm, NeedsNothingButAnAddress)
{
    Fill("inputFieldName", "Zoé");
    Tap({"Send"});
    EXPECT_EQ(server.Count(SUPPORT), 0);

    // One letter is enough of an address. With no category picked the form sends "1", which is
    // neither of the two on offer.
    Fill("inputFieldEmail", "z");
    Tap({"Send"});
    EXPECT_EQ(Json::Text(server.Requests(SUPPORT).at(0).JsonBody(), "category_id"), "1");
}

TEST_F(SupportForm, TheHintFollowsTheCategoryWhichOutlastsAVisit)
{
    Tap({"btnCategory", "Cancel"});
    EXPECT_NEAR(AlphaOf("Tell us what happened, and where."), 0.5, 0.01);

    Tap({"btnCategory", "Ideas", "Back", "Support"});
    EXPECT_EQ(AlphaOf("What would make Quillory better?"), 1);
    Tap({"btnCategory"});
    EXPECT_EQ(Find("Ideas")->property("color"), QColor("#FB4A65"));
    EXPECT_EQ(Find("Billing")->property("color"), QColor("#000000"));
}

TEST_F(SupportForm, ALongMessageKeepsItsCursorOnScreen)
{
    Fill("inputFieldMessage", QString("Once upon a time. ").repeated(100));
    Render();
    const QQuickItem* field = Find("inputFieldMessage");
    const QRectF cursor = field->mapRectToScene(field->property("cursorRectangle").toRectF());
    // The 1800 characters make the field taller than the scene, so the cursor at its end is
    // visible only if the page scrolled.
    EXPECT_GT(field->height(), Engine::Scene::Instance()->Root()->height());
    EXPECT_TRUE(QRectF(QPointF(), Engine::Scene::Instance()->ScreenSize()).contains(cursor));
}

TEST_F(SupportForm, AFailureIsToldAndGivesTheMessageBack)
{
    // A successful reply whose body lists errors counts as a failure too. Only 503 raises the
    // network banner; the others open a popup.
    const struct {
        Reply reply;
        bool showsBanner;
    } cases[] = {{Reply::Ok(R"({"errors": {"messages": [{"code": "SPAM"}]}})"), false},
                 {{.status = 422}, false},
                 {{.status = 401}, false},
                 {{.status = 503}, true}};
    WriteMessage();
    const QStringList typed = Form();
    for (const auto& [reply, showsBanner] : cases) {
        SCOPED_TRACE(reply.status);
        server.On(SUPPORT, reply);
        Click("Send");
        // The form is empty right after the click and fills again once the failure arrives. The
        // text that comes back is what the next case sends.
        EXPECT_NE(Form(), typed);
        ASSERT_TRUE(WaitUntil([&] { return Form() == typed; }));
        Settle();
        EXPECT_FALSE(Shows(THANKS));
        EXPECT_EQ(UI::LoadingPanel::Instance()->IsErrorNetworkShown(), showsBanner);
        ASSERT_EQ(Shows("Error"), !showsBanner);
        if (!showsBanner) Tap({"OK"});
    }
}

TEST_F(SupportForm, AMessageThatComesBackSparesWhatWasTypedSince)
{
    server.On(SUPPORT, {.status = 422, .fault = Fault::Hold});
    WriteMessage();
    Tap({"Send"});
    Fill("inputFieldEmail", "new@example.com");
    Fill("inputFieldMessage", "And cats");
    server.Release();
    Settle();
    // The name was left empty and returns, the newer address stays, and the old message goes
    // before the new one with a blank line between.
    EXPECT_THAT(Form(),
                testing::ElementsAre("Zoé", "new@example.com", "More \"dragons\"\n\nAnd cats", "Ideas"));
}

} // namespace
} // namespace Quillory::Testing
