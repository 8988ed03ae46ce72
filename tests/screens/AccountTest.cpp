/*
 * Tests the account page with scripted server replies: linking by Facebook, e-mail and Apple, and
 * deleting the account. OpenAccount loads a game with a given user and opens the page; the tests
 * then tap through it and compare the request, the message shown and the game's state. Held
 * replies keep a request under way while the player taps again, leaves or deletes the account.
 * Several tests also check what must not remain, such as the password or stored files.
 */
#include "core/DeviceUtils.h"
#include "core/GameManager.h"
#include "integrations/social/FBManager.h"
#include "screens/login/LoginScreen.h"
#include "tests/screens/SettingsFixture.h"
#include "ui/assets/AssetCache.h"

#include <QDirIterator>

namespace Quillory::Testing {
namespace {

using Screens::Login::LoginScreen;

constexpr auto LINK_EMAIL = "users/current/assign";
constexpr auto LINK_FACEBOOK = "users/current/assign/fb";
constexpr auto REMOVE = "users/current/remove";
constexpr auto WITH_EMAIL = "Link with e-mail";
constexpr auto WITH_FACEBOOK = "Link with Facebook";
// The space in front shows whether the password is sent exactly as typed.
constexpr auto PASSWORD = " open sesame 42";
// The code marks success and is looked up in the localizations for the message. The user number 8
// and the token differ from the ones in use, so taking them over can be seen.
constexpr auto LINKED = R"({"payload": {"message": {"code": "LINKED"},
    "data": {"user": {"id": 8, "facebook_id": "555", "hard_currency": 3}, "token": "new-token-b2"}}})";

class Account : public SettingsFixture {
protected:
    // The user is pasted in as JSON and must be a complete object. The two localizations serve as
    // the texts for the codes LINKED and TAKEN.
    void OpenAccount(const QString& user = "{}")
    {
        FBManager::Instance()->Init();
        OpenSettings(R"({"config": {"localizations": [{"key": "LINKED", "value": "All linked"},
                                                      {"key": "TAKEN", "value": "It is taken"}]}, "user": )" +
                     user + "}");
        Tap({"Account"});
    }

    void FillEmailForm()
    {
        Tap({WITH_EMAIL});
        Fill("inputEmail", "zoe@example.com");
        Fill("inputPassword", PASSWORD);
    }

    // Hidden files count too, but empty ones do not: only files with content are something left
    // behind.
    QStringList FilesUnder(const QString& folder) const
    {
        QStringList filled;
        QDirIterator files(ScratchPath(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            if (files.nextFileInfo().size() > 0) filled.append(files.filePath());
        return filled;
    }
};

TEST_F(Account, OffersOnlyTheLinksThatAreMissing)
{
    const struct {
        const char* user;
        // These flags tell whether the link is offered, so they are the opposite of what the user
        // already has.
        bool facebook, email;
    } cases[] = {{"{}", true, true},
                 {R"({"facebook_id": "1"})", false, true},
                 {R"({"email": "a@b.c"})", true, false},
                 {R"({"facebook_id": "1", "email": "a@b.c"})", false, false}};
    for (const auto& [user, facebook, email] : cases) {
        OpenAccount(user);
        EXPECT_EQ(Shows(WITH_FACEBOOK), facebook) << user;
        EXPECT_EQ(Shows(WITH_EMAIL), email) << user;
        EXPECT_FALSE(Shows("Link with Apple"));
    }
}

TEST_F(Account, AFacebookLinkIsSentOnceAndItsUserAndTokenAreTakenOver)
{
    // Holding the reply keeps the first link under way, so the further taps show that no second
    // request is sent.
    server.On(LINK_FACEBOOK, Reply::Held(LINKED));
    OpenAccount();
    // The Italian locale should reach the server as language number 5.
    Utils::SetLocale("it-IT");
    Click(WITH_FACEBOOK);
    Tap({WITH_FACEBOOK, WITH_FACEBOOK});
    ASSERT_EQ(server.Count(LINK_FACEBOOK), 1);
    const RecordedRequest request = server.Requests(LINK_FACEBOOK)[0];
    EXPECT_EQ(request.method, "PUT");
    // The request still carries the old token; the one from the reply is used only afterwards.
    EXPECT_EQ(request.headers["authorization"], QString("Bearer ") + TOKEN);
    EXPECT_EQ(request.body, R"({"facebook_id":"555","email":"robin@example.com","username":"Robin Reader",)"
                            R"("language_id":5,"platform":"android"})");

    server.Release();
    Settle();
    EXPECT_TRUE(Shows("Facebook linked") && Shows("All linked"));
    EXPECT_FALSE(Shows(WITH_FACEBOOK));
    EXPECT_EQ(GameManager::GetGameData().User->UserID, 8);
    EXPECT_EQ(BearerHeaders()->value("Authorization"), "Bearer new-token-b2");
    Tap({"OK"});
    EXPECT_TRUE(IsInSettings());
}

TEST_F(Account, ALinkThatEndsAfterThePlayerLeftClosesNoOtherScreen)
{
    server.On(LINK_FACEBOOK, Reply::Held(LINKED));
    OpenAccount();
    // The player is back in the settings when the reply arrives. The message still appears, but
    // its OK may close only itself and not the settings.
    Tap({WITH_FACEBOOK, "Back"});
    server.Release();
    Settle();
    Tap({"OK"});
    EXPECT_TRUE(IsInSettings());
}

TEST_F(Account, ACancelledFacebookSignInIsOnlyLogged)
{
    services.social.signInResult.isCancelled = true;
    OpenAccount();
    Tap({WITH_FACEBOOK});
    EXPECT_TRUE(Logged("FB ERROR CODE = 5 with message = User Cancelled."));
    EXPECT_FALSE(Shows("OK"));

    // A profile that somebody else asked for links nothing.
    services.social.signInResult.isCancelled = false;
    // This sign-in succeeds, so a link still pending from the cancelled attempt would now send a
    // request.
    FBManager::Instance()->LoginWithReadPerm(true);
    Settle();
    EXPECT_EQ(server.Count(LINK_FACEBOOK), 0);
}

TEST_F(Account, AnEmailLinkIsSentOnceAsTypedAndSignsInAgain)
{
    server.On(LINK_EMAIL, Reply::Held(LINKED));
    // The user already has a Facebook number, which the e-mail request has to carry along.
    OpenAccount(R"({"facebook_id": "555"})");
    FillEmailForm();
    Tap({"Continue", "Continue"});
    ASSERT_EQ(server.Count(LINK_EMAIL), 1);
    EXPECT_EQ(server.Requests(LINK_EMAIL)[0].body,
              R"({"facebook_id":"555","email":"zoe@example.com","password":" open sesame 42"})");

    server.Release();
    Settle();
    EXPECT_TRUE(Shows("E-mail linked"));
    // Signing in again waits for the OK, so the player can read the message first.
    EXPECT_EQ(signOuts, 0);
    Click("OK");
    EXPECT_EQ(signOuts, 1);
}

TEST_F(Account, ARefusedLinkSaysWhyAndCanBeTriedAgain)
{
    const QString general = "We could not link your e-mail address. Please try again.";
    // In the first case the blank code is passed over and TAKEN, which has a text, gives the
    // reason. The other two name no code and fall back to the general text; the user in the second
    // must not be taken over, so the number stays 7.
    const struct {
        const char* body;
        QString reason;
    } cases[] = {
        {R"({"payload": {"message": {"code": " "}}, "errors": {"messages": [{"code": "TAKEN"}, {"code": "NO"}]}})",
         "It is taken"},
        {R"({"payload": {"data": {"user": {"id": 8}}}})", general},
        {"{}", general},
    };
    OpenAccount();
    FillEmailForm();
    for (const auto& [body, reason] : cases) {
        server.On(LINK_EMAIL, {.status = 409, .body = body});
        Tap({"Continue"});
        EXPECT_TRUE(Shows("E-mail not linked") && Shows(reason)) << body;
        Tap({"OK"});
        // The form keeps what was typed, so another attempt needs only Continue.
        EXPECT_EQ(TextOf("inputEmail"), "zoe@example.com");
        EXPECT_EQ(GameManager::GetGameData().User->UserID, 7);
    }
}

TEST_F(Account, ThePasswordIsNeverShownLoggedReportedOrKept)
{
    OpenAccount();
    FillEmailForm();
    EXPECT_FALSE(Find("inputPassword")->property("displayText").toString().contains("sesame"));

    // The server repeats the password in a reply that is not JSON. With status 200 as with 500
    // that is a failure to report, and the report must leave the password out.
    const QByteArray echo = QByteArray("Cannot store") + PASSWORD;
    for (const int status : {500, 200}) {
        // Clears the count, so that exactly one report is expected for each status.
        server.ForgetRequests();
        server.On(LINK_EMAIL, {.status = status, .body = echo});
        Click("Continue");
        Advance(60);
        ASSERT_EQ(server.Count("logs/track/critical"), 1) << status;
        EXPECT_FALSE(server.Requests("logs/track/critical")[0].body.contains("sesame"));
    }
    EXPECT_FALSE(Logged("sesame"));

    // The form is left once by Cancel and once by Back; both ways must empty it.
    Tap({"Cancel", WITH_EMAIL});
    EXPECT_EQ(TextOf("inputEmail") + TextOf("inputPassword"), "");
    Fill("inputPassword", PASSWORD);
    PressBack();
    Settle();
    Tap({"Account"});
    EXPECT_FALSE(Shows("inputPassword"));
    Tap({WITH_EMAIL});
    EXPECT_EQ(TextOf("inputPassword"), "");
}

TEST_F(Account, AnAppleLinkFollowsTheSameRule)
{
    constexpr auto LINK_APPLE = "users/current/assign/apple";
    // The replies are used in this order: an empty object with status 200 counts as refused, and
    // only the second, with its code, as linked.
    server.Once(LINK_APPLE, Reply::Ok("{}"));
    server.Once(LINK_APPLE, Reply::Ok(LINKED));
    OpenAccount();
    for (const char* title : {"Apple not linked", "Apple linked"}) {
        // Called directly because the page offers no Apple button here.
        LoginScreen::Instance()->LinkWithApple("a1", "a@b.c", "Zoé", "identity", "code");
        Settle();
        EXPECT_TRUE(Shows(title));
        Tap({"OK"});
    }
    EXPECT_TRUE(IsInSettings());
    EXPECT_EQ(
        server.Requests(LINK_APPLE)[0].body,
        R"({"apple_id":"a1","email":"a@b.c","name":"Zoé","identity_token":"identity","auth_code":"code",)"
        R"("language_id":1,"platform":"android"})");
}

TEST_F(Account, NothingIsRemovedWithoutAYesAndTheServersConsent)
{
    Utils::SetLocale("en-US");
    OpenAccount();
    // Declines once with No and once with Back; neither may send a request.
    Tap({"Delete account", "No", "Delete account"});
    PressBack();
    Settle();
    EXPECT_EQ(server.Count(REMOVE), 0);

    // Status 202 is not taken as consent, so an error is shown, the stored locale stays and the
    // game goes on.
    server.On(REMOVE, {.status = 202});
    Tap({"Account", "Delete account", "Yes"});
    EXPECT_TRUE(Shows("ERROR in account delete."));
    Tap({"OK"});
    EXPECT_TRUE(Utils::IsLocaleAvailable());
    EXPECT_FALSE(phone.hasQuit);
}

TEST_F(Account, ARemovalLeavesNothingBehindWhateverWasStillUnderWay)
{
    Utils::SetLocale("en-US");
    // One download can finish and leave a file in the cache, while the other is still waiting when
    // the account is deleted.
    server.On("late", Reply::Held());
    for (const QString& url : {server.Url("early"), server.Url("late")})
        Helpers::AssetCache::Instance()->EnqueueOneResAndWait(LoginScreen::Instance(), url, url, {});
    OpenAccount();
    // Both folders must hold something first, or finding them empty at the end would prove
    // nothing.
    ASSERT_FALSE(FilesUnder("data").isEmpty() || FilesUnder("config").isEmpty());

    Tap({"Delete account", "Yes"});
    const RecordedRequest request = server.Requests(REMOVE).at(0);
    EXPECT_EQ(request.method, "DELETE");
    EXPECT_EQ(request.headers["authorization"], QString("Bearer ") + TOKEN);
    EXPECT_TRUE(Shows("RemoveAccountOverlay-Canvas"));
    EXPECT_TRUE(Shows("Your account has been deleted. The game will now close."));

    // The late download and the new locale would both write files after the removal; neither may
    // leave one.
    server.Release();
    Utils::SetLocale("fr-FR");
    Settle();
    // The game waits for the player to dismiss the message before it quits.
    EXPECT_FALSE(phone.hasQuit);
    PressBack();
    EXPECT_TRUE(phone.hasQuit);
    // Ends the game before looking, so files written during shutdown would be found as well.
    Kill();
    EXPECT_THAT(FilesUnder("data") + FilesUnder("config"), testing::IsEmpty());
}

} // namespace
} // namespace Quillory::Testing
