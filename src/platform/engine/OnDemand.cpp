#include "platform/engine/OnDemand.h"

#include "platform/engine/Failure.h"
#include "platform/engine/Scene.h"

namespace Engine {
namespace {

QList<OnDemand*> waiting;

/// "StoreScreen" for "Quillory::Store::StoreScreen": the name that QML gives the class.
QString ShortName(const QMetaObject& type)
{
    return QString(type.className()).section("::", -1);
}

bool IsOfType(const QObject* object, const QString& name)
{
    for (const QMetaObject* type = object->metaObject(); type; type = type->superClass())
        if (ShortName(*type) == name) return true;
    return false;
}

} // namespace

void MakeOnDemand(const QMetaObject& type)
{
    OnDemand::Make(type);
}

OnDemand::~OnDemand()
{
    waiting.removeOne(this);
}

void OnDemand::Make(const QMetaObject& type)
{
    // Asked each time that a class without an instance is asked for it.
    if (waiting.isEmpty()) return;
    const QString name = ShortName(type);
    const auto place = std::ranges::find(waiting, name, &OnDemand::Type);
    if (place != waiting.end()) (*place)->MakeHere();
}

QList<OnDemand*> OnDemand::Waiting()
{
    return waiting;
}

void OnDemand::ForgetAll()
{
    waiting.clear();
}

void OnDemand::componentComplete()
{
    QQuickItem::componentComplete();
    setVisible(false);
    waiting.append(this);
}

QQuickItem* OnDemand::MakeHere()
{
    // Out of the list first: whatever the new instance asks for while it is being made, it is not made twice.
    if (!waiting.removeOne(this))
        throw InvalidOperation("The instance of " + type + " has been made already");
    QQuickItem* made = nullptr;
    try {
        made = Instantiate(Scene::Instance()->Template(layout), parentItem());
        made->stackAfter(this);
        if (!IsOfType(made, type))
            throw InvalidOperation("The layout for " + type + " makes a " + made->metaObject()->className());
    } catch (...) {
        if (made) Destroy(made);
        waiting.append(this);
        throw;
    }
    return made;
}

} // namespace Engine
