/*
 * Tests the language choice and the web links of the settings. The fixture signs in, holds back
 * any further sign-in and counts how often one is set off, so a test can tell a finished language
 * change from one that was cancelled or refused.
 */
#include "core/Config.h"
#include "core/DeviceUtils.h"
#include "tests/screens/SettingsFixture.h"

namespace Quillory::Testing {
namespace {

constexpr auto LANGUAGE = "users/current/language";

class Settings : public SettingsFixture {
protected:
    bool ShowsFlag(const QString& locale) const
    {
        return Find("languageFlag")->property("sprite").value<Engine::Sprite>().Texture() ==
               Engine::Sprite::Packaged("Flags/" + locale).Texture();
    }
};

TEST_F(Settings, AChosenLanguageIsStoredAndSentAndTheGameSignsInAgain)
{
    // Set before the settings open, so their texts come up in Russian and the entry is found by
    // its Russian name.
    Utils::SetLocale("ru-RU");
    server.On(LANGUAGE, Reply::Held());
    OpenSettings();
    EXPECT_TRUE(ShowsFlag("ru-RU"));
    Tap({"Язык"});
    EXPECT_EQ(Find("ru-RU")->property("isOn"), true);

    Tap({"Portuguese"});
    EXPECT_TRUE(ShowsFlag("pt-PT"));
    EXPECT_EQ(Utils::GetLocale(), "pt-PT");
    const RecordedRequest request = server.Requests(LANGUAGE).at(0);
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.headers["authorization"], QString("Bearer ") + TOKEN);
    EXPECT_EQ(request.body, R"({"platform":"android","language_id":"6","locale_code":"pt-PT"})");
    // Flag and stored locale change at once, but the new sign-in waits for the server's answer.
    EXPECT_EQ(signOuts, 0);

    server.Release(LANGUAGE);
    Settle();
    EXPECT_EQ(signOuts, 1);
}

TEST_F(Settings, NoNewSignInFollowsACancelledOrFailedChange)
{
    server.On(LANGUAGE, {.status = 500});
    OpenSettings();
    Tap({"Language", "Cancel"});
    EXPECT_EQ(server.Count(LANGUAGE), 0);

    Tap({"Language", "German"});
    // Leaves ample time in which a wrongly started sign-in would show.
    Advance(60);
    EXPECT_EQ(signOuts, 0);
    Tap({"Back"});
    EXPECT_FALSE(Shows("Settings"));
}

TEST_F(Settings, TheWebPagesOpenInTheBrowser)
{
    OpenSettings(R"({"config": {"settings": {"links": {"become_writer": "https://writers.example/join"}}}})");
    Tap({"Become a writer", "Privacy policy"});
    // The first address comes from the sign-in reply, the second from the game's own
    // configuration.
    EXPECT_THAT(phone.openedAddresses, testing::ElementsAre("https://writers.example/join",
                                                            Api::Config::GetString("privacyPolicy")));
}

} // namespace
} // namespace Quillory::Testing
