// Object ownership and the component lifecycle.
#include "platform/engine/World.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/Log.h"
#include "platform/engine/Scheduler.h"

namespace Platform {

World::~World() {
    // Tear down without hooks: the process or test is ending.
    for (auto* c : _behaviours) _scheduler.StopAll(c);
    _behaviours.clear();
    _objects.clear();
}

SceneObject& World::CreateObject(std::string name, Node* parent, bool rect) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), rect));
    SceneObject& ref = *object;
    ref._scene = _buildScene != -2 ? _buildScene : _defaultScene;
    _objects.push_back(std::move(object));
    if (parent) ref.GetNode().SetParent(parent, false);
    return ref;
}

void World::OnAttached(Component& c) {
    _behaviours.push_back(&c);
    _pendingStarts.push_back(&c);
    _startsMayRun = true;
    if (c._hooks & Component::kUpdateHook) _updates.push_back(&c);
    if (c._hooks & Component::kLateUpdateHook) _lateUpdates.push_back(&c);
    if (c._hooks & Component::kFixedUpdateHook) _fixedUpdates.push_back(&c);
    if (_batchDepth > 0) {
        _pendingWake.push_back(&c);
        return;
    }
    if (c.GetObject().ActiveInHierarchy()) Wake(c);
}

void World::Wake(Component& c) {
    if (c._destroying) return;
    if (!c._awoken) {
        c._awoken = true;
        _startsMayRun = true;
        c.Awake();
    }
    if (c._enabled && !c._enableCalled && c.GetObject().ActiveInHierarchy() && !c._destroying) {
        c._enableCalled = true;
        c.OnEnable();
    }
}

void World::EndBatch() {
    assert(_batchDepth > 0);
    if (--_batchDepth > 0) return;
    // Wake in creation order; components added by these hooks wake at once (depth is 0 now).
    auto pending = std::move(_pendingWake);
    _pendingWake.clear();
    for (Component* c : pending)
        if (c->GetObject().ActiveInHierarchy()) Wake(*c);
}

void World::OnActivityChanged(SceneObject& object, bool active) {
    // Copy first: a hook may add components or children.
    std::vector<Component*> comps;
    for (auto& c : object._components) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->_destroying) continue;
        if (active) {
            if (_batchDepth > 0 && !c->_awoken) {
                // Woken when the batch ends, like the components made inside it.
                if (std::find(_pendingWake.begin(), _pendingWake.end(), c) == _pendingWake.end())
                    _pendingWake.push_back(c);
                continue;
            }
            Wake(*c);
        } else {
            if (c->_enableCalled) {
                c->_enableCalled = false;
                c->OnDisable();
            }
            _scheduler.StopAll(c);
        }
    }
}

void World::SetComponentEnabled(Component& c, bool enabled) {
    if (c._enabled == enabled) return;
    c._enabled = enabled;
    _startsMayRun = true;
    if (!c.GetObject().ActiveInHierarchy() || c._destroying) return;
    if (enabled) {
        Wake(c);
    } else if (c._enableCalled) {
        c._enableCalled = false;
        c.OnDisable();
    }
}

void World::Destroy(SceneObject* object) {
    if (!object || object->_destroying) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(*object, subtree);
    for (auto* o : subtree) {
        o->_destroying = true;
        for (auto& c : o->_components) c->_destroying = true;
    }
    _destroyQueue.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->_destroying) return;
    component->_destroying = true;
    _componentDestroyQueue.push_back(component);
}

void World::CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Node* child : root.GetNode().Children()) CollectSubtree(child->Object(), out);
}

void World::RunDestroyHooks(SceneObject& object) {
    for (auto& c : object._components) {
        if (c->_enableCalled) {
            c->_enableCalled = false;
            c->OnDisable();
        }
    }
    for (auto& c : object._components) {
        _scheduler.StopAll(c.get());
        if (c->_awoken) c->OnDestroy();
    }
}

void World::FlushDestroys() {
    // Hooks may destroy more; keep going until nothing is queued.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        auto components = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        // Taken off their objects at once, freed once no list names them.
        std::vector<std::unique_ptr<Component>> freed;
        for (Component* c : components) {
            SceneObject& o = c->GetObject();
            if (o._destroying) continue;  // goes with its object
            if (c->_enableCalled) {
                c->_enableCalled = false;
                c->OnDisable();
            }
            _scheduler.StopAll(c);
            if (c->_awoken) c->OnDestroy();
            auto it = std::find_if(o._components.begin(), o._components.end(),
                                   [c](auto& p) { return p.get() == c; });
            if (it != o._components.end()) {
                freed.push_back(std::move(*it));
                o._components.erase(it);
            }
        }
        if (!freed.empty()) {
            ForgetDestroying();
            freed.clear();
            _behavioursDirty = true;
        }
        auto roots = std::move(_destroyQueue);
        _destroyQueue.clear();
        std::vector<SceneObject*> dying;
        for (SceneObject* root : roots) {
            size_t first = dying.size();
            CollectSubtree(*root, dying);
            // Children first, like a tree being taken down.
            for (size_t i = dying.size(); i-- > first;) RunDestroyHooks(*dying[i]);
        }
        for (SceneObject* root : roots)
            if (root->GetNode().Parent()) {
                Node& n = root->GetNode();
                std::erase(n.Parent()->_children, &n);
                n._parent = nullptr;
                SceneObject::InvalidateActivity();
            }
        if (dying.empty()) continue;
        ForgetDestroying();
        std::sort(dying.begin(), dying.end());
        std::erase_if(_objects, [&](const std::unique_ptr<SceneObject>& p) {
            return std::binary_search(dying.begin(), dying.end(), p.get());
        });
        _behavioursDirty = true;
    }
    if (_behavioursDirty) {
        for (auto* list : {&_behaviours, &_updates, &_lateUpdates, &_fixedUpdates, &_pendingStarts,
                           &_pendingWake})
            std::erase(*list, nullptr);
        _behavioursDirty = false;
    }
}

void World::ForgetDestroying() {
    // Every component marked here is freed by the caller's pass or a later one of the same
    // flush, and none is ever revived, so dropping them all now is safe.
    for (auto* list :
         {&_behaviours, &_updates, &_lateUpdates, &_fixedUpdates, &_pendingStarts, &_pendingWake})
        for (Component*& c : *list)
            if (c && c->_destroying) c = nullptr;
}

void World::DestroySceneObjects(int sceneHandle) {
    for (auto& o : _objects)
        if (o->_scene == sceneHandle && !o->GetNode().Parent()) Destroy(o.get());
    FlushDestroys();
}

SceneObject* World::Find(const std::string& name) const {
    for (auto& o : _objects)
        if (!o->_destroying && o->Name() == name && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

void World::DontDestroyOnLoad(SceneObject& object) {
    SceneObject& root = object.GetNode().Root()->Object();
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    for (auto* o : subtree) o->_scene = -1;
}

template <class F>
void World::ForEachLive(std::vector<Component*>& list, F&& f) {
    // New components join from the next walk (the list may grow, so it is read by index);
    // destroyed ones are skipped until freed.
    // The components and objects are far apart in memory: each is asked for a few entries
    // ahead (the component's first two cache lines, which hold the engine's flags and the
    // start of its own fields, then its object once the component has had time to arrive), so
    // a long list does not wait on every one in turn.
    constexpr size_t kAhead = 8;
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(list[i + kAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (i + kAhead / 2 < count)
            if (const Component* next = list[i + kAhead / 2]) next->_object->Prefetch();
        Component* c = list[i];
        if (!c || c->_destroying || !c->_started || !c->IsActiveAndEnabled()) continue;
        f(*c);
    }
}

void World::RunStarts() {
    // Nothing waiting can have become startable (added, woken, enabled or activated) since the
    // last walk: that walk's answers all stand.
    if (!_startsMayRun && _startsActivityEpoch == SceneObject::s_activityEpoch) return;
    _startsMayRun = false;
    _startsActivityEpoch = SceneObject::s_activityEpoch;
    size_t count = _pendingStarts.size();
    bool started = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = _pendingStarts[i];
        if (!c || c->_started || c->_destroying || !c->_awoken || !c->IsActiveAndEnabled())
            continue;
        c->_started = true;
        started = true;
        c->Start();
    }
    // Started components leave the list; those still waiting (inactive, disabled) stay in order.
    if (started) std::erase_if(_pendingStarts, [](const Component* c) { return c && c->_started; });
}

void World::RunFixedUpdate() {
    ForEachLive(_fixedUpdates, [](Component& c) { c.FixedUpdate(); });
}
void World::RunUpdate() {
    ForEachLive(_updates, [](Component& c) { c.Update(); });
}
void World::RunLateUpdate() {
    ForEachLive(_lateUpdates, [](Component& c) { c.LateUpdate(); });
}

void World::DeliverPause(bool paused) {
    size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = _behaviours[i]; c && !c->_destroying && c->IsActiveAndEnabled())
            c->OnApplicationPause(paused);
}

void World::DeliverFocus(bool focused) {
    size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = _behaviours[i]; c && !c->_destroying && c->IsActiveAndEnabled())
            c->OnApplicationFocus(focused);
}

void World::DeliverQuit() {
    size_t count = _behaviours.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = _behaviours[i]; c && !c->_destroying && c->IsActiveAndEnabled())
            c->OnApplicationQuit();
}

}  // namespace Platform
