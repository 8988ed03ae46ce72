/*
 * Declares two QML views that the rewards page creates from components and then fills through
 * Init. Until Init has run they show empty texts. Each has one change signal for its texts, while
 * its picture slots stay the same objects for the life of the view.
 */
#pragma once

#include "screens/actions/DynamicButtonView.h"
#include "ui/assets/PictureSlot.h"

namespace Quillory::Screens::TodayEvent {

/// A gift of the rewards page. A tap runs the actions of its first button.
class GiftItemView : public Engine::Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(RewardGiftView)
    Q_PROPERTY(Quillory::Helpers::PictureSlot* image MEMBER image CONSTANT)
    Q_PROPERTY(QString txtTitle READ Title NOTIFY itemChanged)
    Q_PROPERTY(QString txtDescription READ Description NOTIFY itemChanged)
    Q_PROPERTY(QString txtState READ State NOTIFY itemChanged)
    Q_PROPERTY(QString txtInformation READ Information NOTIFY itemChanged)

public:
    void Init(const AppData::RewardGiftItem& item);
    Q_INVOKABLE void OnClickEvent();

signals:
    // One signal serves all four texts, because their getters read the same item.
    void itemChanged();

private:
    QString Title() const { return item.title; }
    QString Description() const { return item.description; }
    QString State() const { return item.state; }
    QString Information() const { return item.information; }

    // The view is the parent of the slot and deletes it; the const pointer bears out the CONSTANT
    // property.
    PictureSlot* const image = new PictureSlot(this);
    // A copy, since OnClickEvent reads the buttons long after Init has returned.
    AppData::RewardGiftItem item;
};

/// A reward card, with the first of its buttons.
class TodayEventItemView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillory::Helpers::PictureSlot* coverImage MEMBER coverImage CONSTANT)
    Q_PROPERTY(Quillory::Helpers::PictureSlot* rewardImage MEMBER RewardImage CONSTANT)
    Q_PROPERTY(QString txtTitle MEMBER txtTitle NOTIFY cardChanged)
    Q_PROPERTY(QString txtDescription MEMBER txtDescription NOTIFY cardChanged)
    Q_PROPERTY(QString txtReward MEMBER txtReward NOTIFY cardChanged)
    Q_PROPERTY(QString txtCategory MEMBER txtCategory NOTIFY cardChanged)
    Q_PROPERTY(Quillory::UI::DynamicButtonView* buttonView MEMBER buttonView REQUIRED)

public:
    void Init(const AppData::RewardItem& widget);

signals:
    void cardChanged();

private:
    PictureSlot* const coverImage = new PictureSlot(this);
    PictureSlot* const RewardImage = new PictureSlot(this);
    // Plain members exposed to QML; C++ writes to them go unnoticed until cardChanged is emitted.
    QString txtTitle, txtDescription, txtReward, txtCategory;
    // Set by QML before Init may be called, as Init uses it without a null check.
    UI::DynamicButtonView* buttonView = nullptr;
};

} // namespace Quillory::Screens::TodayEvent
