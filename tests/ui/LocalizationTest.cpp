/*
 * Tests where a text comes from: the packaged dictionary, a downloaded one kept on disk, or the
 * sign-in document, which beats both. Load() clears the memory, loads for a given server date and
 * returns the text of "YES", whose wording tells which source has won. The last tests cover labels
 * that wait for a new language and an error banner shown without a dictionary.
 */
#include "core/ActionEvents.h"
#include "core/DeviceUtils.h"
#include "platform/device/Storage.h"
#include "tests/support/GameTest.h"
#include "ui/LoadingPanel.h"
#include "ui/l10n/LocalizationManager.h"

namespace Quillory::Testing {
namespace {

using Localization::LocalizationManager;
namespace Storage = Device::Storage;

constexpr auto DOWNLOAD = "translations/i18n/files/fr-FR";
constexpr auto PACKAGED_DATE = "2019-08-25 23:20:00";
constexpr auto MONDAY = "2024-01-01 10:00:00";
constexpr auto TUESDAY = "2024-01-02 10:00:00";

class Texts : public GameTest {
protected:
    void SetUp() override
    {
        // Set before the base fixture starts, so that French is in place for whatever reads the
        // language during set-up.
        phone.language = QLocale::French;
        GameTest::SetUp();
    }

    static LocalizationManager& Manager() { return *LocalizationManager::Instance(); }
    static QString FilePath() { return DataPath("res2/fr-FR.json"); }

    /// Loads as after a sign-in, and gives the text of "YES".
    QString Load(const std::optional<QString>& date)
    {
        QObject listener;
        int announcements = 0;
        Manager().OnLocalizationInitialized.Add(&listener, [&] { ++announcements; });
        Manager().ClearMemory();
        Manager().LoadDictionary(date);
        Settle();
        // Load() expects exactly one announcement, even when the download fails and another source
        // has to serve.
        EXPECT_EQ(announcements, 1);
        return Localized("YES");
    }
};

TEST_F(Texts, ThePackagedOnesServeUntilTheServerHasNewer)
{
    EXPECT_EQ(Load(std::nullopt), "Oui");
    EXPECT_EQ(Load(PACKAGED_DATE), "Oui");
    Utils::SetLocale("pt-BR");
    // There is no packaged text for this locale, so the English one serves.
    EXPECT_EQ(Load(std::nullopt), "Yes");
    EXPECT_EQ(server.Count(), 0);

    server.On("translations/i18n/files/pt-BR", Reply::Ok(R"({"YES": "Sim"})"));
    // The same date brought no download for French above. Here it does, as there is no packaged
    // dictionary for that date to match.
    EXPECT_EQ(Load(PACKAGED_DATE), "Sim");
}

TEST_F(Texts, EachDateIsDownloadedOnceAndWithoutTheToken)
{
    SignIn();
    server.Once(DOWNLOAD, Reply::Ok(R"({"YES": "Lundi"})"));
    server.Once(DOWNLOAD, Reply::Ok(R"({"YES": "Mardi"})"));
    EXPECT_EQ(Load(MONDAY), "Lundi");
    EXPECT_FALSE(server.Requests().at(0).headers.contains("authorization"));

    Launch();
    // This must come from disk: another request would use up the second reply and give "Mardi".
    EXPECT_EQ(Load(MONDAY), "Lundi");
    EXPECT_EQ(Load(TUESDAY), "Mardi");
    EXPECT_EQ(server.Count(DOWNLOAD), 2);
}

TEST_F(Texts, ADownloadThatCannotBeUsedOrKeptFallsBackAndIsTriedAgain)
{
    const auto loadEachBadReply = [this](const QString& expected) {
        // The bodies are valid JSON of the wrong shape, JSON that breaks off, and a text that is
        // an object. Using the same date each time shows that a failed try is not remembered as
        // done.
        for (const char* body : {"[]", "{\"YES\":", "[1]", R"({"YES": {}})"}) {
            server.Once(DOWNLOAD, Reply::Ok(body));
            EXPECT_EQ(Load(TUESDAY), expected) << body;
        }
        // A refusal can come as a flat object too, and it is no dictionary.
        server.Once(DOWNLOAD, {.status = 409, .body = R"({"YES": "conflict"})"});
        EXPECT_EQ(Load(TUESDAY), expected) << "a refusal";
    };
    loadEachBadReply("Oui");
    server.Once(DOWNLOAD, Reply::Ok(R"({"YES": "Lundi"})"));
    Load(MONDAY);
    // A good download now lies on disk, so the fallback is that one and no longer the packaged
    // text.
    loadEachBadReply("Lundi");

    server.On(DOWNLOAD, Reply::Ok(R"({"YES": "Mardi"})"));
    FillDiskFor(FilePath());
    // A text that cannot be stored is not used either, so "Lundi" stays. The next load finds room
    // again and gets "Mardi".
    EXPECT_EQ(Load(TUESDAY), "Lundi");
    EXPECT_EQ(Load(TUESDAY), "Mardi");

    Storage::WriteAtomically(FilePath(), "damaged");
    // The server would still answer "Mardi", but with the stored file damaged the packaged text
    // serves.
    EXPECT_EQ(Load(TUESDAY), "Oui");
}

TEST_F(Texts, TheSignInDocumentOverridesEverySource)
{
    // "YES" is listed twice, and the later entry wins.
    SignIn(R"({"config": {"localizations": [{"key": "YES", "value": "Bof"}, {"key": "YES", "value": "Si"},
                                            {"key": "fresh", "value": "été"}]}})");
    server.On(DOWNLOAD, Reply::Ok(R"({"YES": "Lundi"})"));
    // Monday comes twice, to cover both the download and the load that follows it.
    for (const char* date : {PACKAGED_DATE, MONDAY, MONDAY}) EXPECT_EQ(Load(date), "Si") << date;

    EXPECT_EQ(Manager().GetValueForKey("fresh", true), "ÉTÉ");
    // A missing key is returned as it is, not in capitals, although capitals are asked for.
    EXPECT_EQ(Manager().GetValueForKey("absent", true), "absent");
    EXPECT_TRUE(Logged("Localization Text for key: absent is missing."));
    EXPECT_EQ(Manager().GetValueForKey({}, false), "missing_key");
}

TEST_F(Texts, LabelsKeepTheirTextUntilTheNewLanguageIsLoaded)
{
    Utils::SetLocale("de-DE");
    ActionEvents::LanguageChanged();
    const QQuickItem* labels = Create(R"(Item {
        LocalizedLabel { text: "waiting"; localizedKey: "YES" }
        LocalizedLabel { text: "waiting"; localizedKey: "YES"; shouldCapitalize: false }
        LocalizedLabel { text: "!!<$$YES$$ or $$NO$$>" }
        LocalizedLabel { text: "!!plain" }
        LocalizedLabel { text: "keyless" }
    })");
    const auto texts = [labels] {
        QStringList found;
        for (const QQuickItem* label : labels->childItems()) found.append(label->property("text").toString());
        return found;
    };
    // Announcing the language is not enough: the dictionary has yet to be loaded, so the label
    // keeps its old words.
    EXPECT_EQ(texts().first(), "waiting");

    Manager().LoadDictionary(std::nullopt);
    // A key is shown in capitals unless shouldCapitalize is false. Behind "!!" the names between
    // $$ are replaced and the rest is kept; a label with neither is left alone.
    EXPECT_THAT(texts(), testing::ElementsAre("JA", "Ja", "<Ja or Nein>", "plain", "keyless"));
}

TEST_F(Texts, TheBannerHasWordsWhenItIsTheTextsThatFailedToCome)
{
    // Taken while a dictionary is still in memory, as it is cleared below and the banner must show
    // these words without one.
    const QString words = Localized("NETWORK_ERROR");
    server.On(DOWNLOAD, {.status = 503});
    Manager().ClearMemory();
    Manager().LoadDictionary(MONDAY);
    ASSERT_TRUE(WaitUntil([] { return UI::LoadingPanel::Instance()->IsErrorNetworkShown(); }));
    EXPECT_FALSE(Manager().IsDictionaryLoaded());
    EXPECT_TRUE(Shows(words));
}

} // namespace
} // namespace Quillory::Testing
