/*
 * Holds the signed-in user as one flat record that can be written out as JSON text.
 */
#pragma once

#include "platform/device/JsonRecord.h"

namespace Quillory {

/// The signed-in user.
struct UserProfile {
    int UserID = 0;
    QString UDID, FacebookID, AppleID;
    // Must stay out of the list below, because ToString writes what is listed there and would put
    // the token into its text.
    std::optional<QString> AuthToken;
    QString Username, Email, Picture;
    bool IsEmailEnabled = false, IsNotificationsEnabled = false, IsAppRated = false;
    int SoftCurrency = 0, HardCurrency = 0, LanguageID = 0;
    QString ShareCode;
    bool isGDPREnabled = false;

    // The token is left out on purpose.
    JSON_RECORD(UserID, UDID, FacebookID, AppleID, Username, Email, Picture, IsEmailEnabled,
                IsNotificationsEnabled, IsAppRated, SoftCurrency, HardCurrency, LanguageID, ShareCode,
                isGDPREnabled)

    QString ToString() const { return Json::Serialize(*this); }
};

} // namespace Quillory
