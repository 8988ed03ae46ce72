#pragma once

#include <QQuickItem>

namespace Engine {

/// Holds the place of a single instance in the first scene until its class is first asked for its
/// `Instance()`. Then `layout` is loaded and copied here, among the same siblings, so that it is drawn in the
/// order in which the scene lists it. A screen that is seldom opened costs a launch nothing, not even the
/// loading of its types.
class OnDemand : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The class of the layout's root, as QML names it.
    Q_PROPERTY(QString type MEMBER type REQUIRED)
    /// A packaged layout, as Scene::Template() takes it.
    Q_PROPERTY(QString layout MEMBER layout REQUIRED)

public:
    ~OnDemand() override;

    /// Makes the instance of `type` if a place waits for it, and else nothing. Throws when the layout fails
    /// or its root is of another class; the place then still waits.
    static void Make(const QMetaObject& type);
    /// Every place that waits, in the order of the scene.
    static QList<OnDemand*> Waiting();
    /// Nothing more is made; the scene calls this as it begins to end.
    static void ForgetAll();

    QString Type() const { return type; }
    /// Copies the layout here. Throws as Make() does.
    QQuickItem* MakeHere();

protected:
    void componentComplete() override;

private:
    QString type;
    QString layout;
};

} // namespace Engine
