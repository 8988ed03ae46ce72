#pragma once

#include "platform/engine/Task.h"

#include <QQuickItem>

namespace Engine {

/// A component of the scene. Its logic is a C++ class derived from this one; its look is the QML file whose
/// root it is. No hook lets an exception out.
class Behaviour : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)

public:
    explicit Behaviour(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// The object's own switch. Use it, not `visible`, which also follows the parents.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// Whether it and all its parents are active.
    bool IsActiveInHierarchy() const { return isVisible(); }

signals:
    void activeChanged();

protected:
    /// Once, when its layout is complete; children come before their parents.
    virtual void OnCreated() {}
    /// Once, in the first frame in which it is active in the hierarchy.
    virtual void OnStarted() {}
    /// Each time it becomes active in the hierarchy, and each time it ceases to be.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    /// Each frame while it is active in the hierarchy and has asked for frames.
    virtual void OnFrame() {}
    /// Only while it is active in the hierarchy.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}

    /// Frames cost power: ask for them only while there is something to do in them.
    void SetWantsFrames(bool value);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Scene;

    void FollowActivation();
    Task RunFrames();

    bool active = true;
    bool isCreated = false;
    bool isActivated = false;
    bool isStarted = false;
    bool wantsFrames = false;
    Clock::Timer start;
    Routine frames;
};

/// The nearest ancestor of type `T`, or null.
template <class T>
T* FindInParents(const QQuickItem* item)
{
    for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem())
        if (T* found = qobject_cast<T*>(parent)) return found;
    return nullptr;
}

/// Every descendant of type `T`, active or not, in hierarchy order.
template <class T>
QList<T*> FindInChildren(const QQuickItem* item)
{
    QList<T*> found;
    for (QQuickItem* child : item->childItems()) {
        if (T* match = qobject_cast<T*>(child)) found.append(match);
        found.append(FindInChildren<T>(child));
    }
    return found;
}

} // namespace Engine
