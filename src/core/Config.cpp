/*
 * Serves configuration values from one table of strings, made of the built-in entries with the
 * launch overrides laid on top. The table is built at the first read and kept until
 * SetLaunchOverrides drops it. Typed getters convert the text at every call and throw when it does
 * not parse, so a bad entry shows up when it is read, not when the table is built.
 */
#include "core/Config.h"

#include "BuildSettings.h"
#include "core/TextUtils.h"
#include "platform/engine/Failure.h"

#include <optional>

namespace Quillory::Api::Config {
namespace {

Table launchOverrides;
// Empty until the first read, and again after the overrides change; InitJsonDict takes that as the
// sign to build the table.
std::optional<Table> jsonDict;

Table BuiltInTable()
{
    using namespace BuildSettings;
    return {
        {"apiUrlBase", API_URL},
        {"apiUrlReporting", REPORTING_URL},
        {"devMode", "false"},
        {"retryDelay", "5"},
        {"appleID", APPLE_ID},
        {"androidStorePage", ANDROID_STORE_PAGE},
        {"iOSStorePage", IOS_STORE_PAGE},
        {"otherStorePage", ANDROID_STORE_PAGE},
        {"oneSignalAppId", PUSH_APP_ID},
        {"adjust_appKey", ATTRIBUTION_KEY},
        {"localizationInStreamingAssets", "2019-08-25 23:20:00"},
        {"assets_expiration_default", "30"},
        {"assets_expiration_days_game_assets", "3"},
        {"assets_expiration_days_ui", "1"},
        {"assets_expiration_days_for_thumbs", "7"},
        {"termsOfService", TERMS_URL},
        {"privacyPolicy", PRIVACY_URL},
        {"MopubInterstital_android", AD_INTERSTITIAL_ANDROID},
        {"MopubInterstital_ios", AD_INTERSTITIAL_IOS},
        {"MopubRewardedVideo_android", AD_REWARDED_ANDROID},
        {"MopubRewardedVideo_ios", AD_REWARDED_IOS},
        {"MopubBanner_android", AD_BANNER_ANDROID},
        {"MopubBanner_ios", AD_BANNER_IOS},
        {"enableGDPR", "false"},
        {"GDPR-enableRefuse", "false"},
        {"gamePlay-textTyperEnabled", "true"},
        {"gamePlay-typingSpeed", "0"},
        {"dressup-currentCategory", "FF5200"},
        {"dressup-normalCategory", "000000"},
        {"eventScreen-categorySelected", "FC6C74"},
        {"eventScreen-categoryNormal", "000000"},
        {"illustrations-gameNameSelected", "E1AF31"},
        {"illustrations-gameNameNormal", "FFFFFF"},
        {"selectionPopup-selectedItem", "FB4A65"},
        {"selectionPopup-normalItem", "808080"},
        {"selectionPopup-normalTitle", "000000"},
        {"gameSkins-typeSelected", "E1AF31"},
        {"gameSkins-typeNormal", "FFFFFF"},
    };
}

QString ValueOr(const QString& key, const QString& missing)
{
    // Every lookup passes through here, so no caller has to build the table first.
    InitJsonDict();
    return jsonDict->value(key, missing);
}

void RequireParsed(bool isParsed, const QString& key)
{
    if (!isParsed) throw Engine::FormatFailure("The configuration value \"" + key + "\" has the wrong form");
}

double ReadingTime(const QString& text, double charactersPerHalfSecond)
{
    // Half a second as a base, plus half a second for each full share of characters, counted
    // proportionally. A text of 40 characters gives 0.5 + 40 / 20 * 0.5 = 1.5 seconds at the
    // typing rate, and 0.5 + 40 / 80 * 0.5 = 0.75 at the reading rate. An empty text still takes
    // 0.5.
    return 0.5 + double(text.size()) / charactersPerHalfSecond * 0.5;
}

} // namespace

void SetLaunchOverrides(Table overrides)
{
    launchOverrides = std::move(overrides);
    jsonDict.reset();
}

void InitJsonDict()
{
    if (jsonDict) return;
    jsonDict = BuiltInTable();
    // Inserted second, because insert replaces the values of keys that are already there; the
    // other way round the built-in values would win.
    jsonDict->insert(launchOverrides);
}

QString GetString(const QString& key)
{
    return ValueOr(key, "");
}

int GetInt(const QString& key)
{
    bool isParsed = false;
    // The "0" stands in for a missing key only. A key that is present with an empty value fails to
    // parse and throws.
    const int value = ValueOr(key, "0").toInt(&isParsed);
    RequireParsed(isParsed, key);
    return value;
}

bool GetBool(const QString& key)
{
    // Lower-cased first, so "True" is accepted, while "1" or "yes" throws.
    const QString value = ValueOr(key, "false").toLower();
    RequireParsed(value == "true" || value == "false", key);
    return value == "true";
}

double GetFloat(const QString& key)
{
    bool isParsed = false;
    const double value = ValueOr(key, "0").toDouble(&isParsed);
    RequireParsed(isParsed, key);
    return value;
}

QColor GetColor(const QString& key)
{
    return Utils::GetColor(GetString(key));
}

bool IS_DEV_MODE()
{
    return GetBool("devMode");
}

double GetNPCTypingTime(const QString& text)
{
    return ReadingTime(text, 20);
}

double GetMeOrNarrativeReadText(const QString& text)
{
    return ReadingTime(text, 80);
}

} // namespace Quillory::Api::Config
