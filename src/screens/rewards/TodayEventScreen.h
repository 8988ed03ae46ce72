/*
 * Declares the rewards page, which fills itself in Build. QML provides a component and a container
 * for each of the two lists, and reads the gift panel's visibility and title from properties.
 */
#pragma once

#include "platform/engine/Single.h"
#include "screens/BalancePage.h"

#include <QQmlComponent>

namespace Quillory::Screens::TodayEvent {

/// The rewards page: a panel of gifts, when there are any, and a list of reward cards.
class TodayEventScreen : public Quillory::Screens::BalancePage, public Engine::Single<TodayEventScreen> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool giftsPanel MEMBER giftsPanel NOTIFY built)
    Q_PROPERTY(QString txtGiftTitle MEMBER txtGiftTitle NOTIFY built)
    Q_PROPERTY(QQmlComponent* giftPrefab MEMBER giftPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* giftsContainer MEMBER giftsContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* eventPrefab MEMBER eventPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* eventContainer MEMBER eventContainer REQUIRED)

public:
    int Index() const override { return 2; }

signals:
    // Tells QML that the panel flag and title are new; the rows are created after it.
    void built();

private:
    // Private here, so that it is reached through the base class and not called on this type
    // directly.
    void Build() override;

    bool giftsPanel = false;
    QString txtGiftTitle;
    // Each component is the template for the rows placed in the container declared after it.
    QQmlComponent* giftPrefab = nullptr;
    QQuickItem* giftsContainer = nullptr;
    QQmlComponent* eventPrefab = nullptr;
    QQuickItem* eventContainer = nullptr;
};

} // namespace Quillory::Screens::TodayEvent
