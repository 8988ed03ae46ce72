/*
 * Gives request bodies and replies a type, grouped by namespace for each family of endpoints. A
 * body is filled in and serialized as the request's text; its reply is read as RootObject, which
 * is the common envelope around that namespace's Payload. The same short names recur in several
 * namespaces with different fields, so qualify them when more than one is in reach.
 */
#pragma once

#include "core/model/Envelope.h"

/// The request bodies and typed replies of the server's endpoints.
namespace Quillory::Poco {

namespace App::AppData {

struct InputParams {
    QString udid;
    int language_id = 0;
    QString platform, gameId, adjust_id, app_version;
    JSON_RECORD(udid, language_id, platform, gameId, adjust_id, app_version)
};

struct ShareInputParams {
    // All four ids are texts here, although a story tile holds chapter_id as a number, so that one
    // has to be converted first.
    QString match_id, profile_id, chapter_id, game_id;
    JSON_RECORD(match_id, profile_id, chapter_id, game_id)
};

using RootObject = Base::Reply<Payload>;

} // namespace App::AppData

namespace LoginResponse {

// The base of the sign-in and registration bodies below. They use JSON_RECORD_EXTENDS so that
// platform is sent along with their own fields.
struct InputParams {
    QString platform;
    JSON_RECORD(platform)
};

struct ChangeLanguageInputParams : InputParams {
    QString language_id; ///< in decimal, where every other call sends a number
    QString locale_code;
    JSON_RECORD_EXTENDS(InputParams, language_id, locale_code)
};

struct SigninInputParams : InputParams {
    QString email, password;
    JSON_RECORD_EXTENDS(InputParams, email, password)
};

struct SigninFbInputParams : InputParams {
    QString facebook_id;
    JSON_RECORD_EXTENDS(InputParams, facebook_id)
};

// Also serves as the registration body through the alias below, so a field added here goes out
// with both calls.
struct SigninUdidInputParams : InputParams {
    QString udid;
    int language_id = 0;
    JSON_RECORD_EXTENDS(InputParams, udid, language_id)
};

struct RegisterInputParams : InputParams {
    QString email, password, username;
    int language_id = 0;
    JSON_RECORD_EXTENDS(InputParams, email, password, username, language_id)
};

// Shared with the call that assigns a Facebook account, through an alias; a change affects both.
struct RegisterFbInputParams : InputParams {
    QString email, facebook_id, username;
    int language_id = 0;
    JSON_RECORD_EXTENDS(InputParams, email, facebook_id, username, language_id)
};

using RegisterUdidInputParams = SigninUdidInputParams;
using AssignFbInputParams = RegisterFbInputParams;

// The user and token of the sign-in document without its pages, so a caller that needs the pages
// must get them separately.
struct Payload {
    std::optional<Base::User> user;
    QString token;
    JSON_RECORD(user, token)
};

using RootObject = Base::Reply<Payload>;

} // namespace LoginResponse

namespace LinkAccountResponse {

struct LoginEmailInputParams {
    QString facebook_id, email, password;
    JSON_RECORD(facebook_id, email, password)
};

// Has the same five fields as LoginResponse::AssignFbInputParams but derives from nothing, so
// neither type converts to the other.
struct AssignFbInputParams {
    QString facebook_id, email, username;
    int language_id = 0;
    QString platform;
    JSON_RECORD(facebook_id, email, username, language_id, platform)
};

struct LoginAppleInputParams {
    QString apple_id, email, name, identity_token, auth_code;
    int language_id = 0;
    QString platform;
    JSON_RECORD(apple_id, email, name, identity_token, auth_code, language_id, platform)
};

using Data = LoginResponse::Payload;

// Puts the user and token one level deeper than a plain login does: payload.data.user instead of
// payload.user.
struct Payload {
    Base::Message message;
    Data data;
    JSON_RECORD(message, data)
};

using RootObject = Base::Reply<Payload>;

} // namespace LinkAccountResponse

namespace PostRewardResponse {

struct Payload {
    std::optional<Base::User> user;
    // Plain text here, whereas the message of a linked account is a record with a code.
    QString message;
    // Both this and the gift exist in every payload; one that the reply does not fill keeps its
    // defaults, such as id 0.
    AppData::StoreVideoReward videoReward;
    AppData::StoreGift gift;
    JSON_RECORD(user, message, videoReward, gift)
};

using RootObject = Base::Reply<Payload>;

} // namespace PostRewardResponse

namespace RewardedBackfillResponse {

struct Media {
    QString type, portrait, landscape;
    JSON_RECORD(type, portrait, landscape)
};

struct ButtonConfig {
    QString text, color;
    JSON_RECORD(text, color)
};

// Keeps a separate address for Android and for iOS, so the caller picks by platform.
struct Url {
    QString adjust, android, ios;
    JSON_RECORD(adjust, android, ios)
};

struct Target {
    // Tells the kind of target, next to both an address and a game id that are present whatever
    // the kind.
    QString type;
    Url url;
    int gameId = 0;
    JSON_RECORD(type, url, gameId)
};

struct Payload {
    QString title, icon;
    Media media;
    ButtonConfig button;
    Target target;
    int timer = 0;
    JSON_RECORD(title, icon, media, button, target, timer)
};

using RootObject = Base::Reply<Payload>;

} // namespace RewardedBackfillResponse

} // namespace Quillory::Poco
