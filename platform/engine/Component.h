// The base of every behaviour attached to a scene object. The engine calls the hooks in this
// order: Awake when created (or first activated), OnEnable, Start before its first Update, then
// Update / LateUpdate / FixedUpdate each frame while active and enabled, OnDisable, and OnDestroy
// when it is destroyed. A component owns the routines and timers it starts: they stop when it is
// destroyed or its object is deactivated.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Platform {

class SceneObject;
class Node;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetObject() const { return *_object; }
    // The object's node, kept here too: the frame's walks reach it without the object.
    Node& GetNode() const { return *_node; }
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    inline bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines: the routine runs at once up to its first wait. Returns an id for StopRoutine.
    int StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();

    // Timers on scaled game time. A repeating timer first fires after `delay`, then every `rate`.
    int Invoke(std::function<void()> fn, float delay, std::string name = {});
    int InvokeRepeating(std::function<void()> fn, float delay, float rate, std::string name = {});
    bool IsInvoking(const std::string& name = {}) const;
    // Cancels every timer of this component, or those with the given name.
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    void CancelInvokeId(int id);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // App lifecycle, delivered to every active component.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    // Which per-frame hooks a component type overrides, so the world's frame lists hold only
    // the components with something to run. A hook counts as not overridden only when it
    // provably names this class's empty one; anything unclear (a private override) counts as
    // overridden, which merely costs a call.
    static constexpr std::uint8_t kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4,
                                  kAllHooks = 7;
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        std::uint8_t hooks = 0;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
                      })
            hooks |= kUpdateHook;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
                      })
            hooks |= kLateUpdateHook;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
                      })
            hooks |= kFixedUpdateHook;
        return hooks;
    }

    SceneObject* _object = nullptr;
    Node* _node = nullptr;
    std::uint8_t _hooks = kAllHooks;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable delivered and not yet matched by OnDisable
    bool _destroying = false;
};

}  // namespace Platform

#include "platform/engine/SceneObject.h"

namespace Platform {
template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
inline bool Component::IsActiveAndEnabled() const {
    return _enabled && _object->ActiveInHierarchy();
}
}  // namespace Platform
