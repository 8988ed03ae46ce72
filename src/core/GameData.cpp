/*
 * Holds the user's profile, the sign-in document and the authorization header built from the
 * token. Server replies update the profile through UpdateUserStats, which leaves the token alone;
 * whoever sets a new token must then call BuildAuthDict with forced set to true. Asking for
 * authorization without a user leads to a report and back to the splash screen.
 */
#include "core/GameData.h"

#include "core/ActionEvents.h"
#include "core/Shell.h"
#include "core/net/ErrorReporting.h"
#include "platform/device/Log.h"

namespace Quillory {

GameData::GameData()
{
    DataPersistent.Init();
    gameDataLocal.Init();
}

const AppData::Payload& GameData::Document() const
{
    // Static, so that the reference returned before the first sign-in stays valid.
    static const AppData::Payload empty;
    return appData ? *appData : empty;
}

void GameData::CacheAppData(const std::optional<AppData::RootObject>& rootObject)
{
    // A reply without a payload keeps the earlier document.
    if (rootObject && rootObject->payload) appData = rootObject->payload;
}

void GameData::UpdateUserStats(const std::optional<Base::User>& user)
{
    if (!user) return;
    // An existing profile is updated in place, because a fresh one would lose the AuthToken, which
    // is not among the fields copied below.
    if (!User) User.emplace();
    User->UserID = user->id;
    User->UDID = user->udid;
    User->FacebookID = user->facebook_id;
    User->AppleID = user->apple_id;
    User->Username = user->username;
    User->Email = user->email;
    User->Picture = user->picture;
    User->IsEmailEnabled = user->email_enabled == 1;
    User->IsNotificationsEnabled = user->notifications_enabled == 1;
    User->IsAppRated = user->app_rated == 1;
    User->SoftCurrency = user->soft_currency;
    User->HardCurrency = user->hard_currency;
    User->LanguageID = user->language_id;
    User->ShareCode = user->share_code;
    User->isGDPREnabled = user->gdpr_enabled == 1;
}

void GameData::UpdateUserStats(const Json::Value& userObject)
{
    if (!userObject.is_object()) return;
    // Nested objects and arrays are left out before the read, so only simple members reach the
    // user record.
    Json::Value plainMembers = Json::Value::object();
    for (const auto& [key, value] : userObject.items())
        if (value.is_primitive()) plainMembers[key] = value;
    std::optional<Base::User> user;
    Json::Read(plainMembers, user);
    UpdateUserStats(user);
}

std::optional<Device::HttpHeaders> GameData::BuildAuthDict(bool forced)
{
    // The header is cached and does not follow later changes to the token; forcing drops it so
    // that it is built again.
    if (forced) authTokenHeader.reset();
    if (authTokenHeader) return authTokenHeader;

    if (User)
        authTokenHeader = Device::HttpHeaders{{"Authorization", "Bearer " + User->AuthToken.value_or("")}};
    else
        RecoverFromMissingUser();
    return authTokenHeader;
}

QString GameData::GetAuthToken()
{
    if (authTokenHeader) return "";
    if (User) return User->AuthToken.value_or("");
    RecoverFromMissingUser();
    return "";
}

bool GameData::IsAuthTokenOK() const
{
    return authTokenHeader || (User && User->AuthToken);
}

bool GameData::IsUserLoggedIn() const
{
    // Stricter than IsAuthTokenOK, which accepts a token that is present but empty.
    return User && !User->AuthToken.value_or("").isEmpty();
}

void GameData::RelogUser()
{
    ActionEvents::LogoutPlayer();
    Shell::Instance()->ReplaceAllWithSplash();
}

void GameData::RecoverFromMissingUser()
{
    const QString report =
        "User is null at the time of BuildAuthDict, relog user. \n - Stack Trace = " + Log::StackTrace();
    Log::Info(report);
    Helpers::ErrorReporting::Send(report);
    RelogUser();
}

} // namespace Quillory
