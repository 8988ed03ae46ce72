#pragma once

#include "core/model/AppData.h"
#include "store/StoreTile.h"

#include <QQmlComponent>

#include <span>

namespace Quillory::Screens::StoreScreen {

/// The tile of a currency pack. Nothing is sold, so it has no tap action.
class ProductItemView : public Quillory::Screens::StoreScreen::StoreTile {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasRibbon READ HasRibbon NOTIFY itemChanged)
    Q_PROPERTY(int ribbonIndex READ RibbonIndex NOTIFY itemChanged)
    Q_PROPERTY(QString txtRibbon READ RibbonText NOTIFY itemChanged)

public:
    /// Replaces the children of `container` with a tile for each pack.
    static void Fill(QQuickItem* container, QQmlComponent* prefab,
                     std::span<const AppData::StoreProduct> packs, CurrencyType type);

    void Init(const AppData::StoreProduct& product, CurrencyType type);
    const AppData::StoreProduct& Item() const { return item; }

    /// Which of the layout's six ribbons has that colour; the first for a colour that it does not know.
    static int GetRibbonIndex(const QString& color);

signals:
    void itemChanged();

private:
    bool HasRibbon() const { return !item.ribbon.color.isEmpty(); }
    int RibbonIndex() const { return GetRibbonIndex(item.ribbon.color); }
    QString RibbonText() const { return item.ribbon.text; }

    AppData::StoreProduct item;
};

} // namespace Quillory::Screens::StoreScreen
