#pragma once

#include "core/GameDataLocal.h"
#include "core/GameDataPersist.h"
#include "core/UserProfile.h"
#include "core/model/Calls.h"
#include "platform/device/HttpMessage.h"

namespace Quillory {

/// The signed-in user's data. The token lives only here, in memory: every start signs in again.
class GameData {
public:
    GameData();

    /// None until the first sign-in; from then on replaced, never cleared.
    std::optional<UserProfile> User;
    std::optional<AppData::Payload> appData;
    GameDataPersist DataPersistent;
    GameDataLocal gameDataLocal;

    /// The sign-in document, or an empty one before the first sign-in.
    const AppData::Payload& Document() const;
    void CacheAppData(const std::optional<AppData::RootObject>& rootObject);

    void UpdateUserStats(const std::optional<Base::User>& user);
    /// The same from a tree; anything but an object changes nothing.
    void UpdateUserStats(const Json::Value& userObject);

    /// The bearer headers. Without a user there are none: that is reported, and the game signs in again.
    std::optional<Device::HttpHeaders> BuildAuthDict(bool forced);
    QString GetAuthToken();
    bool IsAuthTokenOK() const;
    bool IsUserLoggedIn() const;

    /// Replaces every screen with the splash screen, which signs in again.
    void RelogUser();

private:
    void RecoverFromMissingUser();

    std::optional<Device::HttpHeaders> authTokenHeader;
};

} // namespace Quillory
