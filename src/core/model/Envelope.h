#pragma once

#include "core/model/AppData.h"

/// What every reply of the server is wrapped in, and the callbacks it can carry.
namespace Quillory::Poco::Base {

struct Sound {
    QString asset;
    bool repeat = false;
    JSON_RECORD(asset, repeat)
};

struct Vibrate {
    bool enabled = false, repeat = false;
    JSON_RECORD(enabled, repeat)
};

struct ContentUI {
    int cols = 0;
    bool separator = false;
    QString align;
    JSON_RECORD(cols, separator, align)
};

/// One block of a store offer.
struct Content {
    ContentUI ui;
    std::vector<AppData::StoreGift> gifts;
    std::vector<AppData::StoreVideoReward> rewardsVideo;
    QString title;
    std::vector<AppData::StoreProduct> products;
    std::optional<AppData::StoreProduct> product;
    DynamicButtons buttons;
    JSON_RECORD(ui, gifts, rewardsVideo, title, products, product, buttons)
};

struct Localizations {
    QString LOGIN_TITLE_USERNAME, LOGIN_PLACEHOLDER_USERNAME, LOGIN_BUTTON_USERNAME, LOGIN_ERROR_USERNAME;
    QString LOGIN_TITLE_GENDER, LOGIN_GENDER_MAN, LOGIN_GENDER_FEMALE, LOGIN_GENDER_NON_BINARY;
    QString LOGIN_BACK_BUTTON_GENDER, LOGIN_TITLE_ZODIAC, LOGIN_BACK_BUTTON_ZODIAC;
    JSON_RECORD(LOGIN_TITLE_USERNAME, LOGIN_PLACEHOLDER_USERNAME, LOGIN_BUTTON_USERNAME, LOGIN_ERROR_USERNAME,
                LOGIN_TITLE_GENDER, LOGIN_GENDER_MAN, LOGIN_GENDER_FEMALE, LOGIN_GENDER_NON_BINARY,
                LOGIN_BACK_BUTTON_GENDER, LOGIN_TITLE_ZODIAC, LOGIN_BACK_BUTTON_ZODIAC)
};

struct UIData {
    Localizations localizations;
    JSON_RECORD(localizations)
};

/// The payload of a callback. One record serves every kind, and each kind uses a few of its fields.
struct Data {
    QString id, ui, title, subtitle, message, image;
    int time = 0;
    DynamicButtons buttons;
    QString name, thumb, event_id;
    int profile_id = 0;
    std::vector<Content> content;
    UIData data;
    AppData::Screens screens;
    QString type, source, phonenumber;
    Sound sound;
    Vibrate vibrate;
    ActionProfile profile;
    bool closable = false;
    std::optional<User> user;
    AppData::GameConfig config;
    JSON_RECORD(id, ui, title, subtitle, message, image, time, buttons, name, thumb, event_id, profile_id,
                content, data, screens, type, source, phonenumber, sound, vibrate, profile, closable, user,
                config)
};

struct Callback {
    QString type;
    std::optional<Data> data;
    JSON_RECORD(type, data)
};

struct Message {
    QString code; ///< a key of the text dictionary
    QString message;
    JSON_RECORD(code, message)
};

struct Errors {
    std::vector<Message> messages;
    JSON_RECORD(messages)
};

struct BaseRootObject {
    QString status, platform, version;
    Errors errors;
    Json::Expendable<std::vector<Callback>> callbacks;
    JSON_RECORD(status, platform, version, errors, callbacks)
};

/// A typed reply: the envelope and its payload.
template <class Payload>
struct Reply : BaseRootObject {
    std::optional<Payload> payload;
    JSON_RECORD_EXTENDS(BaseRootObject, payload)
};

} // namespace Quillory::Poco::Base
