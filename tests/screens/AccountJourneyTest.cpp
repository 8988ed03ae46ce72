/*
 * Plays through whole account stories on a sample game that talks to a development server:
 * switching languages, linking and deleting an account, and writing to support. SetUp starts the
 * game, and later calls to Start begin it again on the files that are left. The tests act through
 * visible labels, so each step depends on the screen that the one before it left open.
 */
#include "core/GameManager.h"
#include "tests/screens/SettingsFixture.h"
#include "tests/support/SampleGameTest.h"

namespace Quillory::Testing {
namespace {

/// The whole game against the development server, driven by nothing but clicks and keys.
class AccountJourney : public SampleGame<SettingsFixture> {
protected:
    void SetUp() override
    {
        SampleGame::SetUp();
        Start();
    }

    void OpenLibrary() { OpenTab(2); }

    void LinkEmail(const QString& password)
    {
        Tap({"Link with e-mail"});
        Fill("inputEmail", "zoe@example.com");
        Fill("inputPassword", password);
        Tap({"Continue"});
    }

    // Looks the user up afresh at each call, as a restart or a sign-in may replace it. A test that
    // compares users must copy the number first.
    static const UserProfile& User() { return *GameManager::GetGameData().User; }
};

TEST_F(AccountJourney, ChangingTheLanguageChangesTheTextsOfGameAndServer)
{
    const struct {
        const char *language, *libraryTab, *settings, *languageRow;
    } steps[] = {{"French", "Bibliothèque", "Réglages", "Langue"},
                 {"German", "Bibliothek", "Einstellungen", "Sprache"},
                 {"Italian", "Biblioteca", "Impostazioni", "Lingua"},
                 {"Portuguese", "Biblioteca", "Definições", "Idioma"},
                 {"Spanish", "Biblioteca", "Ajustes", "Idioma"},
                 {"English", "Library", "Settings", "Language"},
                 {"Russian", "Библиотека", "Настройки", "Язык"}};
    OpenLibrary();
    Tap({"Settings", "Language"});
    // Each round navigates by the labels of the language just chosen and ends in the language
    // list, where the next round begins.
    for (const auto& [language, libraryTab, settings, languageRow] : steps) {
        SCOPED_TRACE(language);
        Tap({language});
        ReachHome();
        OpenLibrary();
        EXPECT_TRUE(Shows(libraryTab));
        Tap({settings, languageRow});
    }
    EXPECT_FALSE(Logged("Localization Text for key"));

    // Russian was chosen last, so the new start must find it in the stored settings.
    Start();
    EXPECT_TRUE(Shows("Библиотека"));
}

TEST_F(AccountJourney, ALinkedAccountComesBackOnAnotherDeviceUntilItIsRemoved)
{
    const int id = User().UserID;
    OpenLibrary();
    Tap({"Settings", "Account", "Link with Facebook"});
    ASSERT_TRUE(Shows("Facebook linked"));
    Tap({"OK", "Account"});
    LinkEmail("open sesame");
    ASSERT_TRUE(Shows("E-mail linked"));
    Tap({"OK"});
    ReachHome();
    EXPECT_EQ(User().Email, "zoe@example.com");

    // A new identifier makes the server see another device, so this start yields a different user
    // until the e-mail link brings the first one back.
    phone.identifier = "second-device";
    Start();
    EXPECT_NE(User().UserID, id);
    OpenLibrary();
    Tap({"Settings", "Account"});
    LinkEmail("wrong guess");
    ASSERT_TRUE(Shows("E-mail not linked"));
    // Cancel closes the form, because LinkEmail begins by opening it.
    Tap({"OK", "Cancel"});
    LinkEmail("open sesame");
    Tap({"OK"});
    ReachHome();
    EXPECT_EQ(User().UserID, id);

    OpenLibrary();
    Tap({"Settings", "Account", "Delete account", "Yes", "OK"});
    EXPECT_TRUE(phone.hasQuit);
    // The folder is checked only after the game has ended, so anything written on the way out
    // would be noticed.
    Kill();
    EXPECT_TRUE(QDir(DataPath()).isEmpty());
    Start();
    EXPECT_NE(User().UserID, id);
    EXPECT_EQ(User().Email, "");
    EXPECT_FALSE(Logged("sesame"));
}

TEST_F(AccountJourney, SupportTakesAMessage)
{
    OpenLibrary();
    Tap({"Settings", "Support", "btnCategory", "2"});
    Fill("inputFieldEmail", "zoe@example.com");
    Fill("inputFieldMessage", "More dragons");
    Tap({"Send"});
    EXPECT_TRUE(Shows("Thank you!"));
}

} // namespace
} // namespace Quillory::Testing
