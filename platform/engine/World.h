// Owns every scene object and runs their component hooks: creation, activation, per-frame
// updates and deferred destruction. Structural changes made while it walks the objects (new
// objects, destroys, reparenting) are safe: destroys wait for the end of the frame and new
// components join the walk from the next frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace Platform {

class Scheduler;

class World {
public:
    explicit World(Scheduler& scheduler) : _scheduler(scheduler) {}
    ~World();

    SceneObject& CreateObject(std::string name, Node* parent, bool rect);
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Destroys every object that belongs to `sceneHandle` now, running their hooks.
    void DestroySceneObjects(int sceneHandle);
    // Runs the hooks of everything queued for destruction and frees it.
    void FlushDestroys();

    // Objects in creation order (roots and children alike).
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }
    SceneObject* Find(const std::string& name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : _objects) {
            if (o->_destroying || (!includeInactive && !o->ActiveInHierarchy())) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : _objects) {
            if (o->_destroying || (!includeInactive && !o->ActiveInHierarchy())) continue;
            for (auto& c : o->_components)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !SceneObject::IsDestroying(c.get()))
                    out.push_back(t);
        }
        return out;
    }
    // Moves the object's root into the persistent scene, which scene loads never clear.
    void DontDestroyOnLoad(SceneObject& object);

    // While held, Awake/OnEnable of new components wait until the outermost hold ends, so a whole
    // scene or template exists before any of its components wakes.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    int CurrentBuildScene() const { return _buildScene; }
    void SetBuildScene(int handle) { _buildScene = handle; }
    void SetDefaultScene(int handle) { _defaultScene = handle; }

    // Frame phases.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void DeliverPause(bool paused);
    void DeliverFocus(bool focused);
    void DeliverQuit();

    // Component side.
    void OnAttached(Component& c);
    void Wake(Component& c);
    void OnActivityChanged(SceneObject& object, bool active);
    void SetComponentEnabled(Component& c, bool enabled);

private:
    template <class F>
    void ForEachLive(std::vector<Component*>& list, F&& f);
    // Nulls the entries of components marked for destruction in every list, before they are
    // freed (the lists are compacted at the end of FlushDestroys).
    void ForgetDestroying();
    void RunDestroyHooks(SceneObject& object);
    void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out);

    Scheduler& _scheduler;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Component*> _behaviours;  // every live component, in creation order
    // The frame's lists, in creation order too: components that override Update, LateUpdate or
    // FixedUpdate, and those not yet started. A frame walks only these.
    std::vector<Component*> _updates;
    std::vector<Component*> _lateUpdates;
    std::vector<Component*> _fixedUpdates;
    std::vector<Component*> _pendingStarts;
    // Whether a waiting component may have become ready to start since the last walk of
    // _pendingStarts: one was added, woken or enabled, or an activity changed (the objects'
    // activity counter moved). Otherwise the walk would start nothing and is skipped.
    bool _startsMayRun = true;
    std::uint64_t _startsActivityEpoch = 0;
    std::vector<SceneObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    std::vector<Component*> _pendingWake;
    bool _behavioursDirty = false;
    int _batchDepth = 0;
    int _buildScene = -2;   // scene receiving new objects during a load, or none
    int _defaultScene = 0;  // the active scene
};

}  // namespace Platform
