/*
 * Models the sign-in reply as a tree of plain records with Payload at its root. The nesting of the
 * types follows the nesting of the JSON, and each record names its fields in JSON_RECORD, so a new
 * field has to be added in both places. Records hold one another by value, which is why the
 * innermost are declared first. Apart from the two lookups by id on the home and store pages they
 * are pure data. Screens and GameConfig also travel in the callbacks of Envelope.h, so a change to
 * them affects both paths.
 */
#pragma once

#include "core/model/Actions.h"
#include "core/model/User.h"

/// The sign-in document: everything the pages are built from.
namespace Quillory::Poco::App::AppData {

// Shared by the bar's background and its icons.
struct TapBarGradient {
    QString start, end, direction;
    JSON_RECORD(start, end, direction)
};

struct TapBarUI {
    QString position, backgroundColor;
    // May be absent, so check it before use; backgroundColor is there in either case.
    std::optional<TapBarGradient> backgroundColorGradient;
    JSON_RECORD(position, backgroundColor, backgroundColorGradient)
};

struct TapBarIconUI {
    QString color;
    std::optional<TapBarGradient> gradient;
    QString image;
    JSON_RECORD(color, gradient, image)
};

struct TapBarIcon {
    // The underscore is needed because "default" is a C++ keyword.
    TapBarIconUI default_, selected;
    JSON_RECORD(default_, selected)
};

struct TapBarBadge {
    QString backgroundColor, color, content;
    JSON_RECORD(backgroundColor, color, content)
};

struct TapBarItem {
    QString name, label, state;
    TapBarIcon icon;
    // The same action type that dynamic buttons use, so a tab can do whatever a button can.
    std::vector<Base::Action> actions;
    TapBarBadge badge;
    JSON_RECORD(name, label, state, icon, actions, badge)
};

struct TapBar {
    TapBarUI ui;
    std::vector<TapBarItem> items;
    JSON_RECORD(ui, items)
};

/// One story tile.
struct ScreenWidgetItem {
    int id = 0;
    QString title, subtitle, label, excerpt, image, thumb, cover, promotion, category;
    // Kept as free-form JSON, without a record of its own to describe its fields.
    Json::FreeForm author;
    // These are texts, even for chapter and season; the numbers to compare or send are chapter_id
    // and season_id.
    QString views, chapter, season;
    int chapter_id = 0, season_id = 0, progress = 0;
    QString state, button, pictures;
    std::vector<Base::Action> actions;
    JSON_RECORD(id, title, subtitle, label, excerpt, image, thumb, cover, promotion, category, author, views,
                chapter, season, chapter_id, season_id, progress, state, button, pictures, actions)
};

struct ScreenWidget {
    QString type, title;
    std::vector<ScreenWidgetItem> items;
    JSON_RECORD(type, title, items)
};

struct Homepage {
    QString title;
    // GetWidgetByID returns pointers into these vectors, so replacing or growing them leaves such
    // a pointer dangling.
    std::vector<ScreenWidget> widgets;
    JSON_RECORD(title, widgets)

    /// The first item with that id, over all sections in order; null when there is none.
    const ScreenWidgetItem* GetWidgetByID(int id) const;
};

struct RewardItem {
    QString image, title, category;
    Base::DynamicButtons buttons;
    QString description, rewards_icon, rewards_value;
    JSON_RECORD(image, title, category, buttons, description, rewards_icon, rewards_value)
};

// A single section in spite of the plural: its entries are in items.
struct RewardWidgets {
    QString type, title;
    std::vector<RewardItem> items;
    JSON_RECORD(type, title, items)
};

struct Reward {
    QString currency;
    int amount = 0;
    JSON_RECORD(currency, amount)
};

struct RewardGiftItem {
    QString image, title, description, state, information;
    int counter = 0;
    // What the gift pays, as a currency and an amount, apart from the buttons that act on it.
    Reward reward;
    Base::DynamicButtons buttons;
    JSON_RECORD(image, title, description, state, information, counter, reward, buttons)
};

struct RewardGifts {
    QString title, type;
    std::vector<RewardGiftItem> items;
    JSON_RECORD(title, type, items)
};

struct RewardPage {
    QString title;
    RewardWidgets widgets;
    RewardGifts gifts;
    JSON_RECORD(title, widgets, gifts)
};

struct ProfilePage {
    QString title;
    // Uses the home page's section type, but GetWidgetByID does not search here: a story listed
    // only in the profile is not found by it.
    std::vector<ScreenWidget> categories;
    JSON_RECORD(title, categories)
};

struct StoreGift {
    int id = 0;
    QString store_id, label, alias, type, picture;
    // is_best is a number while is_active is a bool, so the two are not interchangeable in the
    // JSON.
    int reward = 0, order = 0, is_best = 0;
    bool is_active = false;
    int timer = 0;
    JSON_RECORD(id, store_id, label, alias, type, picture, reward, order, is_best, is_active, timer)
};

// Close to StoreGift but without store_id and is_best; the two stay separate types, and a claimed
// reward's reply has a field for each.
struct StoreVideoReward {
    int id = 0;
    QString label, alias, type, picture;
    int reward = 0, order = 0;
    bool is_active = false;
    int timer = 0;
    JSON_RECORD(id, label, alias, type, picture, reward, order, is_active, timer)
};

struct StoreProductRibbon {
    QString version, color, text;
    JSON_RECORD(version, color, text)
};

struct StoreProduct {
    int id = 0;
    QString alias, type, picture;
    int reward = 0, order = 0, is_best = 0;
    bool is_active = false;
    // Held by value, so a product without a ribbon still has one, with empty texts.
    StoreProductRibbon ribbon;
    JSON_RECORD(id, alias, type, picture, reward, order, is_best, is_active, ribbon)
};

/// One store section. Its place in the list is the currency it sells.
struct StoreItems {
    QString name, image;
    int countdown = 0;
    QString type;
    std::vector<StoreGift> gifts;
    std::vector<StoreVideoReward> videoRewards;
    // GetProduct searches this list alone; the id of a gift or a video reward is not looked up
    // there.
    std::vector<StoreProduct> products;
    JSON_RECORD(name, image, countdown, type, gifts, videoRewards, products)
};

struct StorePage {
    QString title;
    // Keep the order as received: a section's index tells its currency, so sorting or filtering
    // this list would change what a section sells.
    std::vector<StoreItems> items;
    JSON_RECORD(title, items)

    /// The first pack with that id, over all sections in order; null when there is none.
    const StoreProduct* GetProduct(int id) const;
};

struct SupportCategory {
    int id = 0;
    QString name, priority;
    JSON_RECORD(id, name, priority)
};

struct SupportPage {
    QString title;
    // Both start as false, so a page that was never filled in is neither enabled nor locked.
    bool enable = false, locked = false;
    std::vector<SupportCategory> categories;
    JSON_RECORD(title, enable, locked, categories)
};

struct Screens {
    Homepage homepage;
    RewardPage rewards;
    ProfilePage profile;
    StorePage offers;
    SupportPage support;
    JSON_RECORD(homepage, rewards, profile, offers, support)
};

struct Updates {
    bool update = false;
    // Being optional, it can tell a missing date from an empty one.
    std::optional<QString> localisationUpdatedAt;
    bool clearCache = false;
    JSON_RECORD(update, localisationUpdatedAt, clearCache)
};

struct UpdatedLocalization {
    QString key, value;
    JSON_RECORD(key, value)
};

struct HardCurrency {
    // Has three states: no list at all, an empty list, and a list of ids. Test the optional before
    // looping over it.
    std::optional<std::vector<int>> products;
    JSON_RECORD(products)
};

// A level of its own only to follow the JSON, where the path is
// outOfCurrency.hard_currency.products.
struct OutOfCurrency {
    HardCurrency hard_currency;
    JSON_RECORD(hard_currency)
};

// Reached as config.settings.links.become_writer.
struct Links {
    QString become_writer;
    JSON_RECORD(become_writer)
};

struct GameConfigSettings {
    Links links;
    JSON_RECORD(links)
};

struct GameConfig {
    Updates app;
    // A list of pairs, not a map, so a repeated key is kept twice and whoever applies the list
    // decides which one wins.
    std::vector<UpdatedLocalization> localizations;
    OutOfCurrency outOfCurrency;
    GameConfigSettings settings;
    JSON_RECORD(app, localizations, outOfCurrency, settings)
};

struct Ads {
    // Each kind of advertisement is off until the reply turns it on.
    bool interstitial = false, rewarded = false, native = false, banner = false;
    JSON_RECORD(interstitial, rewarded, native, banner)
};

struct UserAdProfile {
    Ads ads;
    JSON_RECORD(ads)
};

struct Assets {
    // Reached as preload.assets.images; the two wrapping records carry nothing else.
    std::vector<QString> images;
    JSON_RECORD(images)
};

struct Preload {
    Assets assets;
    JSON_RECORD(assets)
};

struct Payload {
    // May be blank, in which case GameManager::RefreshUserData does not take it over.
    QString token;
    // Empty means that no user was sent, which differs from a record of defaults with id 0.
    std::optional<Base::User> user;
    TapBar tapbar;
    Screens screens;
    GameConfig config;
    UserAdProfile userAdProfile;
    Preload preload;
    JSON_RECORD(token, user, tapbar, screens, config, userAdProfile, preload)
};

} // namespace Quillory::Poco::App::AppData

namespace Quillory {
namespace AppData = Poco::App::AppData;
}
