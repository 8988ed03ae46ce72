#pragma once

#include "screens/callbacks/CallbackPresenter.h"

#include <QQmlListProperty>

namespace Quillory::Screens::Callbacks {

/// The offer popup: grids of gifts, rewarded videos and packs.
class StoreCallabcksScreen : public Quillory::Screens::Callbacks::CallbackPresenter {
    Q_OBJECT
    QML_ELEMENT
    /// The grids, which are siblings of the separator.
    Q_PROPERTY(QQmlListProperty<QQuickItem> containers READ Containers CONSTANT)
    Q_PROPERTY(QQuickItem* separator MEMBER separator REQUIRED)
    Q_PROPERTY(QString separatorText MEMBER separatorText NOTIFY filled)
    Q_PROPERTY(QQmlComponent* giftPrefab MEMBER giftPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* videoRewardPrefab MEMBER videoRewardPrefab REQUIRED)
    Q_PROPERTY(QQmlComponent* productPrefab MEMBER productPrefab REQUIRED)

public:
    /// Each block of tiles takes the next grid; those for which none is left are not shown.
    void ShowPopup(const std::vector<Base::Content>& contents);

    Q_INVOKABLE void OnMoreOptionsClickEvent();
    Q_INVOKABLE void OnSkipClickEvent();

signals:
    void filled();

private:
    QQmlListProperty<QQuickItem> Containers() { return {this, &containers}; }
    void AddBlock(const Base::Content& block);
    void ShowSeparator(const QString& title);
    template <class Tile>
    void LoadTiles(const auto& records, int cols, QQmlComponent* prefab);

    QList<QQuickItem*> containers;
    qsizetype usedContainers = 0;
    QQuickItem* separator = nullptr;
    QString separatorText;
    QQmlComponent* giftPrefab = nullptr;
    QQmlComponent* videoRewardPrefab = nullptr;
    QQmlComponent* productPrefab = nullptr;
};

} // namespace Quillory::Screens::Callbacks
