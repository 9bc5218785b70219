#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// One instance for the run, made on first use. It can own callbacks.
template <class T>
class Singleton : public Trackable {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() { return Global<T>(); }

protected:
    Singleton() = default;
};

/// For a component of which there is one, on an object that is named after it and outlasts the scenes.
template <class T>
class PersistentSingleton {
public:
    /// Made on first use, and again if it has been destroyed.
    static T& Instance() {
        Ref<T>& instance = Global<Slot>().Component;
        if (!instance) {
            const Ref<GameObject> node = GameObject::Create(TypeName<T>());
            node->MakePersistent();
            instance = node->Add<T>();
        }
        return *instance;
    }

    static bool IsValid() { return static_cast<bool>(Global<Slot>().Component); }

private:
    struct Slot {
        Ref<T> Component;
    };
};

}  // namespace Zendal3D
