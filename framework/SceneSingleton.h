// The simpler component singleton of the service managers: a duplicate destroys itself with a
// warning, a missing one is reported with a warning, and `dontDestroyOnLoad` (set in the scene
// data) keeps the registered object across scene loads.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"

namespace PFramework {

template <class T>
class SceneSingleton : public Platform::Component {
public:
    bool dontDestroyOnLoad = false;

    static T* Instance() {
        if (!instance) {
            instance = Platform::Engine::Current().GetWorld().template FindObjectOfType<T>();
            if (!instance) {
                Platform::Log::Warning("[SINGLETON] The class " + Platform::FullTypeNameOf<T>() +
                                       " could not be found in the scene!");
                return nullptr;
            }
        }
        return instance.Get();
    }

protected:
    // Creation step.
    void Awake() override {
        if (!instance) {
            if (dontDestroyOnLoad)
                Platform::Engine::Current().GetWorld().DontDestroyOnLoad(GetObject());
            instance = static_cast<T*>(this);
        } else if (instance.Get() != this) {
            Platform::Log::Warning("[SINGLETON] There is more than one instance of class " +
                                   Platform::FullTypeNameOf<T>() + " in the scene!");
            Platform::SceneObject::Destroy(&GetObject());
        }
    }
    // Destruction step: also run by a destroyed duplicate, so the next access searches again.
    void OnDestroy() override { instance.Reset(); }

    static inline Platform::Ref<T> instance;
};

}  // namespace PFramework
