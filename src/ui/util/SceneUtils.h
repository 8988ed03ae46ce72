#pragma once

#include "core/TextUtils.h"
#include "platform/engine/Failure.h"

#include <QQmlComponent>
#include <QQuickItem>

/// The shared functions on items of the scene.
namespace Quillory::Helpers::Utils {

/// A copy of the template under `parent`, or at the root of the scene without one. A `siblingIndex` of -1
/// leaves it last.
QQuickItem* Instantiate(QQmlComponent* prefab, QQuickItem* parent, int siblingIndex = -1);

/// The same for a template whose root is a `T`. Throws when it is not.
template <class T>
T* Instantiate(QQmlComponent* prefab, QQuickItem* parent, int siblingIndex = -1)
{
    T* copy = qobject_cast<T*>(Instantiate(prefab, parent, siblingIndex));
    if (!copy)
        throw Engine::InvalidOperation(QString("The template is no ") + T::staticMetaObject.className());
    return copy;
}

/// A copy under `parent`, put at its origin in its natural size.
QQuickItem* CreateAd(QQmlComponent* prefab, QQuickItem* parent, int siblingIndex);

/// Lays the item and all that is in it out now, not in the next frame, so that their sizes are known.
void LayOut(QQuickItem* item);

/// Hides the children at once. They are destroyed, and cease to be children, at the end of the frame.
void RemoveAllChildren(QQuickItem* parent);

/// "/" and the names from the root of the scene down to the item.
QString GetGameObjectPath(const QQuickItem* item);

} // namespace Quillory::Helpers::Utils
