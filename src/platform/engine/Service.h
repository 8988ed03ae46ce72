#pragma once

#include <QObject>

namespace Engine {

/// An object without a look that belongs to the scene and ends with it.
class ServiceBase : public QObject {
protected:
    explicit ServiceBase(const QString& name);
};

/// A single instance that is made when it is first asked for.
template <class T>
class Service : public ServiceBase {
public:
    static T* Instance() { return static_cast<T*>(instance ? instance : new T); }
    static bool IsInstanceNotNull() { return instance != nullptr; }

protected:
    explicit Service(const QString& name) : ServiceBase(name) { instance = this; }
    ~Service() override { instance = nullptr; }

private:
    static inline Service* instance = nullptr;
};

} // namespace Engine
