/*
 * Builds a container's pack tiles and fills each from its product record.
 */
#include "store/ProductItemView.h"

#include "ui/util/SceneUtils.h"

namespace Quillory::Screens::StoreScreen {

void ProductItemView::Fill(QQuickItem* container, QQmlComponent* prefab,
                           std::span<const AppData::StoreProduct> packs, CurrencyType type)
{
    Utils::RemoveAllChildren(container);
    for (const AppData::StoreProduct& pack : packs)
        Utils::Instantiate<ProductItemView>(prefab, container)->Init(pack, type);
}

void ProductItemView::Init(const AppData::StoreProduct& product, CurrencyType type)
{
    // The tile keeps its own copy, so it does not depend on the span that it was filled from.
    item = product;
    ShowReward(item.reward, type, item.picture);
    emit itemChanged();
}

int ProductItemView::GetRibbonIndex(const QString& color)
{
    static const QStringList colors = {"blue", "green", "orange", "red", "purple", "salmon"};
    // "red" gives 3. An unknown or empty colour gives -1 from indexOf, which is raised to 0, the
    // blue ribbon.
    return std::max(0, int(colors.indexOf(color)));
}

} // namespace Quillory::Screens::StoreScreen
