// Component singletons.
//  - Singleton<T>: found in the loaded scenes on demand; SafeInstance makes one when none exists.
//    The first component of T to wake registers itself; a second stays alive unregistered.
//    Destroying any component of T clears the registration, so the next access searches again.
//  - HardSingleton<T>: the same, but its object survives scene loads and the registration stays
//    for the whole process.
// Subclasses that override Awake or OnDestroy call the base first.
#pragma once

#include <mutex>

#include "framework/CachedComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"

namespace PFramework {

template <class T>
class Singleton : public CachedComponent {
public:
    static T* Instance() { return GetInstance(false); }
    static T* SafeInstance() { return GetInstance(true); }

    static T* GetInstance(bool safeGet) {
        std::lock_guard<std::recursive_mutex> lock(_lock);
        if (!_instance)
            _instance = Platform::Engine::Current().GetWorld().template FindObjectOfType<T>();
        if (!_instance && safeGet) {
            Platform::SceneObject& object =
                Platform::SceneObject::Create(Platform::FullTypeNameOf<T>() + " (Singleton)");
            _instance = &object.AddComponent<T>();
        }
        return _instance.Get();
    }

protected:
    // Creation step.
    void Awake() override {
        std::lock_guard<std::recursive_mutex> lock(_lock);
        if (!_instance) _instance = static_cast<T*>(this);
    }
    // Destruction step.
    void OnDestroy() override { _instance.Reset(); }

    static inline std::recursive_mutex _lock;
    static inline Platform::Ref<T> _instance;
};

template <class T>
class HardSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        Platform::Engine::Current().GetWorld().DontDestroyOnLoad(this->GetObject());
    }
    // The registration stays for the whole process.
    void OnDestroy() override {}
};

}  // namespace PFramework
