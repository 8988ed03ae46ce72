/*
 * Checks the packaged dictionaries against each other and against the keys named in the sources.
 * It reads the files directly and needs no running game, hence TEST without a fixture.
 */
#include "platform/device/Storage.h"
#include "tests/support/GameTest.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace Quillory::Testing {
namespace {

namespace Storage = Device::Storage;
using testing::IsEmpty;

QMap<QString, QString> Dictionary(const QString& locale)
{
    QMap<QString, QString> texts;
    const Json::Value json =
        Json::Parse(Storage::Read(Storage::PackagedPath("LangDictionaries/" + locale + ".json")).value());
    // A value that is not text becomes an empty one, which the check for blank translations then
    // catches.
    for (const auto& [key, text] : json.items()) texts[key.c_str()] = Json::AsText(text).value_or("");
    return texts;
}

// Gives the first capture group of each match, so a pattern passed in must have one.
QStringList Matches(const QRegularExpression& pattern, const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) found.append(match.captured(1));
    return found;
}

TEST(Dictionaries, EveryLanguageHasEveryTextWithTheSameBlanks)
{
    // Matches places to fill in, such as %1 or {0}, with a single digit.
    const QRegularExpression blank(R"((%\d|\{\d\}))");
    const auto english = Dictionary("en-US");
    for (const char* locale : {"en-US", "fr-FR", "de-DE", "es-ES", "it-IT", "pt-PT", "ru-RU"}) {
        SCOPED_TRACE(locale);
        const auto texts = Dictionary(locale);
        for (const QString& key : texts.keys()) EXPECT_TRUE(english.contains(key)) << key.toStdString();
        for (const auto& [key, original] : english.asKeyValueRange()) {
            // A missing key gives an empty text as well, so this catches keys that a language
            // lacks, while the loop above catches those that English lacks.
            EXPECT_NE(texts.value(key).trimmed(), "") << key.toStdString();
            // A translation may put the blanks in another order, but each must occur as often as
            // in English.
            EXPECT_THAT(Matches(blank, texts.value(key)),
                        testing::UnorderedElementsAreArray(Matches(blank, original)))
                << key.toStdString();
        }
    }
}

TEST(Dictionaries, EveryKeyThatTheSourcesNameHasAText)
{
    const struct {
        const char* files;
        /// Captures the expression that gives a key; it may choose between several.
        const char* use;
    } kinds[] = {
        {"*.qml", R"(\b\w+Key:([^;}\n]*))"},
        {"*.cpp", R"(\b(?:Localized|Localize|GetValueForKey)\(([^()]*)\))"},
    };
    // Takes quoted names in capitals of at least two characters: "YES" fits, "Yes" and "A" do not.
    // The delimiter "re" is needed because the pattern itself contains a bracket followed by a
    // quote, which would end a plain raw string.
    const QRegularExpression literal(R"re("([A-Z][A-Z0-9_]*[A-Z0-9])")re");
    const auto english = Dictionary("en-US");

    for (const auto& [files, use] : kinds) {
        QStringList keys;
        QDirIterator sources(QUILLORY_SOURCE_DIR "/src", {files}, QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext())
            for (const QString& expression :
                 Matches(QRegularExpression(use), Storage::Read(sources.next()).value()))
                keys += Matches(literal, expression);
        // Without this, a pattern or folder that finds nothing would let the test pass unnoticed.
        ASSERT_FALSE(keys.isEmpty()) << files;

        keys.removeIf([&](const QString& key) { return english.contains(key); });
        EXPECT_THAT(keys, IsEmpty()) << files;
    }
}

} // namespace
} // namespace Quillory::Testing
