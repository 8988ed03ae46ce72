/*
 * Describes the user as the server sends it, along with a few small player records. They are plain
 * data with zero or empty defaults, and take part in JSON through their JSON_RECORD lists.
 * UserProfile holds a similar user in the app's own field names, so the two need a conversion
 * between them.
 */
#pragma once

#include "platform/device/JsonRecord.h"

namespace Quillory::Poco::Base {

/// The server's user record. Its flags are the integers 0 and 1.
struct User {
    int id = 0;
    QString username, udid, facebook_id, apple_id, email, picture, share_code;
    int guests_step = 0;
    // Numbers, while UserProfile has bools for the like: 1 here corresponds to true there.
    int email_enabled = 0, notifications_enabled = 0, gdpr_enabled = 0, app_rated = 0;
    int soft_currency = 0, hard_currency = 0;
    // Kept as free-form JSON, so their inner fields are not checked by any type here.
    Json::FreeForm rewards, app_infos, os_infos;
    QString platform, app_version;
    int language_id = 0, country_id = 0;
    QString country_code;
    int consent = 0;
    QString birth_date, gender, deleted_at;
    JSON_RECORD(id, username, udid, facebook_id, apple_id, email, picture, share_code, guests_step,
                email_enabled, notifications_enabled, gdpr_enabled, app_rated, soft_currency, hard_currency,
                rewards, app_infos, os_infos, platform, app_version, language_id, country_id, country_code,
                consent, birth_date, gender, deleted_at)
};

struct UserExperience {
    int current = 0, next_level = 0, percentage = 0;
    JSON_RECORD(current, next_level, percentage)
};

} // namespace Quillory::Poco::Base

namespace Quillory {

// Lists no fields, so it carries no data in either direction.
struct playerData {
    JSON_RECORD()
};

struct ChapterUnlockChoice {
    QString chapter;
    // A price of 0 is also the default, so it does not show by itself that a price was set.
    int sequence = 0, plan = 0, choice = 0, price = 0;
    JSON_RECORD(chapter, sequence, plan, choice, price)
};

} // namespace Quillory
