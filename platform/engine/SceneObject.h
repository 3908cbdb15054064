// An object in a scene: a name, an active flag, a layer, the scene it belongs to, its node
// (transform) and its components. Objects are created with SceneObject::Create and owned by the
// world; Destroy is deferred to the end of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Node.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectNode.h"

namespace Platform {

class Component;
class World;

class SceneObject : public Object {
public:
    // Makes an object in the scene being built, else the active scene. `rect` gives it a RectNode.
    static SceneObject& Create(std::string name = "New Object", Node* parent = nullptr,
                               bool rect = false);
    static SceneObject& CreateUI(std::string name, Node* parent = nullptr) {
        return Create(std::move(name), parent, true);
    }
    // Queues the object (and its children) for destruction at the end of the frame.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);
    // The first active object with that name in any loaded scene, or nullptr.
    static SceneObject* Find(const std::string& name);

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool ActiveSelf() const { return _activeSelf; }
    // Active, and every ancestor active too. Cached: any change of an active flag or a parent
    // anywhere bumps one counter, and a cache older than it is worked out again (from the
    // parent's own cache), so a frame without such changes walks no hierarchy.
    bool ActiveInHierarchy() const {
        return _activityEpoch == s_activityEpoch ? _activeInHierarchy : RefreshActivity();
    }
    void SetActive(bool active);
    // Asks the processor to start loading what ActiveInHierarchy and Layer read, for walks over
    // many objects that would otherwise wait on each in turn.
    void Prefetch() const { __builtin_prefetch(&_activityEpoch); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // The handle of the scene this object belongs to (see SceneManager); -1 is the persistent
    // scene.
    int SceneHandle() const;
    bool IsDestroying() const { return _destroying; }

    Node& GetNode() const { return *_node; }
    // The node as an interface rectangle, or nullptr when the object has a plain node.
    RectNode* GetRectNode() const { return _node->AsRect(); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c), HooksOf<T>());
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !IsDestroying(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || ActiveInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (Node* child : _node->Children())
            if (T* t = child->Object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get()); t && !IsDestroying(c.get())) out.push_back(t);
        for (Node* child : _node->Children())
            child->Object().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Node* n = _node.get(); n; n = n->Parent())
            if (T* t = n->Object().GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Node;
    friend class Component;
    SceneObject(std::string name, bool rect);
    static bool IsDestroying(const Component* c);
    // Called whenever an active flag or a parent changes: every cached activity is then stale.
    static void InvalidateActivity() { ++s_activityEpoch; }
    bool RefreshActivity() const;
    // `hooks`: which per-frame hooks the component's type overrides (Component::HooksOf).
    void Attach(std::unique_ptr<Component> c, std::uint8_t hooks);
    template <class T>
    static std::uint8_t HooksOf();
    void OnParentChangedInternal();
    // Delivers OnEnable/OnDisable (and a late Awake) to the subtree after an activity change.
    void PropagateActivity(bool wasActive);

    // What every frame reads (activity, layer, node) comes first, on one cache line.
    bool _activeSelf = true;
    bool _destroying = false;
    mutable bool _activeInHierarchy = false;
    int _layer = 0;
    int _scene = 0;
    mutable std::uint64_t _activityEpoch = 0;  // the counter's value when the cache was made
    std::unique_ptr<Node> _node;
    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Component>> _components;
    inline static std::uint64_t s_activityEpoch = 1;
};

}  // namespace Platform

#include "platform/engine/Component.h"

namespace Platform {
template <class T>
std::uint8_t SceneObject::HooksOf() {
    return Component::HooksOf<T>();
}
}  // namespace Platform
