/*
 * Finds a story tile or a store pack by a linear search through nested sections, and returns a
 * pointer into the page's own vectors, valid only while those stay unchanged.
 */
#include "core/model/AppData.h"

namespace Quillory::Poco::App::AppData {

const ScreenWidgetItem* Homepage::GetWidgetByID(int id) const
{
    for (const ScreenWidget& section : widgets)
        for (const ScreenWidgetItem& item : section.items)
            if (item.id == id) return &item;
    return nullptr;
}

const StoreProduct* StorePage::GetProduct(int id) const
{
    for (const StoreItems& section : items)
        for (const StoreProduct& product : section.products)
            if (product.id == id) return &product;
    return nullptr;
}

} // namespace Quillory::Poco::App::AppData
