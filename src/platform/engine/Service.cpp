/*
 * Names each new service and hands it to the scene, which must already exist.
 */
#include "platform/engine/Service.h"

#include "platform/engine/Scene.h"

namespace Engine {

ServiceBase::ServiceBase(const QString& name)
{
    setObjectName(name);
    Scene::Instance()->Adopt(this);
}

} // namespace Engine
