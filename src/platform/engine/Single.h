#pragma once

struct QMetaObject;

namespace Engine {

/// Makes the instance of a class whose place in the first scene waits for it (see OnDemand).
void MakeOnDemand(const QMetaObject& type);

/// Which object is the instance when a second one is made.
enum class Keep {
    First, ///< the newcomer is surplus; a surplus Behaviour destroys itself without running any hook
    Last,  ///< the newcomer takes over
};

class SingleBase {
public:
    SingleBase() = default;
    SingleBase(const SingleBase&) = delete;
    SingleBase& operator=(const SingleBase&) = delete;
    virtual ~SingleBase() = default;

    virtual bool IsSurplus() const = 0;
};

/// Gives `T` its `Instance()`: the object of that class, or null while there is none. One that the first
/// scene makes on demand is made by the first call.
template <class T, Keep keep = Keep::First>
class Single : public SingleBase {
public:
    static T* Instance()
    {
        if constexpr (requires { T::staticMetaObject; })
            if (!instance) MakeOnDemand(T::staticMetaObject);
        return static_cast<T*>(instance);
    }

    bool IsSurplus() const override { return keep == Keep::First && instance != this; }

protected:
    Single()
    {
        if (!instance || keep == Keep::Last) instance = this;
    }
    ~Single() override
    {
        if (instance == this) instance = nullptr;
    }

private:
    static inline Single* instance = nullptr;
};

} // namespace Engine
