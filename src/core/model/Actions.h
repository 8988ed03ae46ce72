#pragma once

#include "platform/device/JsonRecord.h"

/// The buttons that the server defines, and what they do.
namespace Quillory::Poco::Base {

struct ActionProfile {
    QString picture, name;
    JSON_RECORD(picture, name)
};

struct Action;

/// What follows a rewarded video that was watched to its end.
struct OnCompletedAction {
    QString name;
    int id = 0;
    QString target, url, method;
    ActionProfile profile;
    JSON_RECORD(name, id, target, url, method, profile)

    /// The same as an action without follow-ups, so that follow-ups cannot chain.
    Action GetAction() const;
};

struct Action {
    QString name;
    int id = 0;
    QString target, url, method;
    ActionProfile profile;
    std::optional<std::vector<OnCompletedAction>> onCompleted;
    JSON_RECORD(name, id, target, url, method, profile, onCompleted)
};

inline Action OnCompletedAction::GetAction() const
{
    return {name, id, target, url, method, profile, std::nullopt};
}

struct Color {
    QString bg, text;
    JSON_RECORD(bg, text)
};

struct UI {
    QString mode;
    Color color;
    JSON_RECORD(mode, color)
};

struct Price {
    QString currency;
    int amount = 0;
    JSON_RECORD(currency, amount)
};

struct DynamicButtonItem {
    UI ui;
    QString type, title;
    Price price;
    std::vector<Action> actions;
    JSON_RECORD(ui, type, title, price, actions)
};

struct DynamicButtons {
    QString align;
    std::vector<DynamicButtonItem> items;
    JSON_RECORD(align, items)
};

} // namespace Quillory::Poco::Base

namespace Quillory {
namespace Base = Poco::Base;
}
