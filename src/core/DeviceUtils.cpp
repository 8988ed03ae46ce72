/*
 * Answers questions about the device and keeps the player's language in the preferences. The
 * language is stored twice, as a locale code and as a numeric id, and one table ties the two to
 * Qt's languages. Lookups in that table fall back to English, so they always give a usable entry.
 * Setting a locale goes through the overload that takes a code, which writes both values together.
 */
#include "core/DeviceUtils.h"

#include "core/Config.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace Quillory::Helpers::Utils {
namespace {

using namespace Device;

constexpr auto PREF_LOCALE = "_locale";
constexpr auto PREF_LOCALE_ID = "_localeId";

struct SpokenLanguage {
    QLocale::Language language;
    const char* locale;
    int id;
};

// Order matters: a search by language takes the first match, so Portuguese gives "pt-PT". "pt-BR"
// is still recognised when searching by code and shares the id 6. English must stay first, since
// the fallback below refers to entry 0.
constexpr SpokenLanguage LANGUAGES[] = {
    {QLocale::English, "en-US", 1},    {QLocale::French, "fr-FR", 2},  {QLocale::German, "de-DE", 3},
    {QLocale::Spanish, "es-ES", 4},    {QLocale::Italian, "it-IT", 5}, {QLocale::Portuguese, "pt-PT", 6},
    {QLocale::Portuguese, "pt-BR", 6}, {QLocale::Russian, "ru-RU", 7},
};
constexpr const SpokenLanguage& ENGLISH = LANGUAGES[0];

const SpokenLanguage& Spoken(QLocale::Language language)
{
    const auto found = std::ranges::find(LANGUAGES, language, &SpokenLanguage::language);
    return found == std::end(LANGUAGES) ? ENGLISH : *found;
}

} // namespace

bool IsNotchExists()
{
    const QSizeF screen = Engine::Scene::Instance()->ScreenSize();
    const double ratio = screen.width() / screen.height();
    // The ratio is width over height, so it can match only in landscape: 2436 by 1125 gives about
    // 2.17 and counts, while the same screen held upright gives about 0.46 and does not.
    return DeviceInfo::Model().contains("iPhone") && ratio >= 2.1 && ratio <= 2.2;
}

QString GetStoreLink()
{
    return "market://details?id=" + DeviceInfo::PackageIdentifier();
}

QString GetStoreLinkForFB()
{
    return Api::Config::GetString("androidStorePage");
}

bool IsLocaleAvailable()
{
    return Preferences::HasKey(PREF_LOCALE);
}

QString GetLocale()
{
    // Reading does not store the fallback, so IsLocaleAvailable stays false until a locale is set.
    return Preferences::GetString(PREF_LOCALE, GetLocale(DeviceInfo::Language()));
}

int GetLocaleID()
{
    return Preferences::GetInt(PREF_LOCALE_ID, ENGLISH.id);
}

void SetLocale(QLocale::Language language)
{
    SetLocale(GetLocale(language));
}

void SetLocale(const QString& code)
{
    Preferences::SetString(PREF_LOCALE, code);
    // The code is stored as given, while the id is derived from its language. "pt-BR" is kept as
    // it is and gets id 6; a code outside the table is also kept, but gets the id of English.
    SetLocaleID(GetLanguage(code));
}

void SetLocaleID(QLocale::Language language)
{
    Preferences::SetInt(PREF_LOCALE_ID, Spoken(language).id);
}

QString GetLocale(QLocale::Language language)
{
    return Spoken(language).locale;
}

QLocale::Language GetLanguage(const QString& locale)
{
    for (const SpokenLanguage& spoken : LANGUAGES)
        if (locale == spoken.locale) return spoken.language;
    return ENGLISH.language;
}

QString GetLanguageName(const QString& locale)
{
    return QLocale::languageToString(GetLanguage(locale));
}

} // namespace Quillory::Helpers::Utils
