/*
 * Creates, orders, lays out, removes and names items of the scene tree, whose root stands in for
 * an absent parent and ends the walk of a path.
 */
#include "ui/util/SceneUtils.h"

#include "platform/engine/Scene.h"

namespace Quillory::Helpers::Utils {

QQuickItem* Instantiate(QQmlComponent* prefab, QQuickItem* parent, int siblingIndex)
{
    if (!parent) parent = Engine::Scene::Instance()->Root();
    QQuickItem* copy = Engine::Instantiate(prefab, parent);
    // The copy is already among the children here. Beside two older ones, index 0 puts it first,
    // while 2 finds the copy itself and 5 falls back to it, and both leave it last.
    if (siblingIndex >= 0)
        if (QQuickItem* next = parent->childItems().value(siblingIndex, copy); next != copy)
            copy->stackBefore(next);
    return copy;
}

QQuickItem* CreateAd(QQmlComponent* prefab, QQuickItem* parent, int siblingIndex)
{
    QQuickItem* copy = Instantiate(prefab, parent, siblingIndex);
    copy->setPosition({0, 0});
    copy->setScale(1);
    return copy;
}

// Inner items first: a positioner sizes itself from what it holds.
void LayOut(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems()) LayOut(child);
    item->ensurePolished();
}

void RemoveAllChildren(QQuickItem* parent)
{
    for (QQuickItem* child : parent->childItems()) Engine::Destroy(child);
}

QString GetGameObjectPath(const QQuickItem* item)
{
    QString path;
    for (const QQuickItem* root = Engine::Scene::Instance()->Root(); item && item != root;
         item = item->parentItem())
        path.prepend('/' +
                     (item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName()));
    return path;
}

} // namespace Quillory::Helpers::Utils
