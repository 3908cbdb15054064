// The object pool facility: a pool is a component whose object keeps returned instances of its
// templates out of sight until they are handed out again, so placing and removing things in a
// scene creates and destroys nothing. Pools register their names when made and are found by
// name; a pool lives and dies with its scene, and its instances with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {

class ObjectPool : public Component {
public:
    ObjectPool();
    explicit ObjectPool(std::string poolName);

    // The live pool of that name (the first made, when several share it), or nullptr. A pool is
    // findable from the moment it is made, before it wakes.
    static ObjectPool* Find(const std::string& poolName);
    // The live pool that made this instance, or nullptr when no pool did.
    static ObjectPool* OwnerOf(const SceneObject& instance);
    // Returns an instance to the pool that made it. An object that no pool made is logged and
    // destroyed (deferred): the caller is done with it, and leaving it on screen would be worse.
    static void DespawnAny(SceneObject& instance);

    const std::string& PoolName() const { return _poolName; }
    void SetPoolName(std::string poolName) { _poolName = std::move(poolName); }

    // Lets the pool hold instances of a template (a name known to Templates) and makes
    // `preloadCount` of them in advance: when the pool wakes, or at once if it is awake. Adding a
    // template again raises its count if the new one is larger. Preloaded instances are inactive
    // and wake on their first hand-out.
    void AddTemplate(const std::string& templateName, int preloadCount = 0);

    // Hands out an instance: a free one of that template if there is one, else a new one (a
    // template the pool was not given is added on the fly). The instance is parented under
    // `parent` (nullptr: a root object), placed at the world `position` and `rotation`, then
    // activated, so its OnEnable sees its place. nullptr (logged) when the template is unknown.
    SceneObject* Spawn(const std::string& templateName, Vector3 position,
                       Quaternion rotation = Quaternion::Identity(), Node* parent = nullptr);
    // The same, turned to `zDegrees` about z while keeping the instance's own x and y angles.
    SceneObject* SpawnTurnedZ(const std::string& templateName, Vector3 position, float zDegrees,
                              Node* parent = nullptr);
    // Takes an instance back: marks it free, deactivates it (its OnDisable runs) and parents it
    // under the pool's object. It is never destroyed. False when it is not one of this pool's
    // handed-out instances (already returned, or made elsewhere).
    bool Despawn(SceneObject& instance);
    // Takes back every handed-out instance.
    void DespawnAll();

    // Whether the instance is one of this pool's and currently handed out.
    bool IsSpawned(const SceneObject& instance) const;
    // Live instances of a template: all of them, those handed out, and those free.
    int InstanceCount(const std::string& templateName) const;
    int SpawnedCount(const std::string& templateName) const;
    int FreeCount(const std::string& templateName) const;

protected:
    void Awake() override;

private:
    struct Instance {
        Ref<SceneObject> object;
        bool spawned = false;
    };
    struct Group {
        std::string templateName;
        int preloadCount = 0;
        std::vector<Instance> instances;
    };

    // Groups are held by pointer: a hook run by a hand-out may add a template to this pool.
    Group& GroupOf(const std::string& templateName);
    const Group* FindGroup(const std::string& templateName) const;
    Instance* FindInstance(const SceneObject& instance);
    const Instance* FindInstance(const SceneObject& instance) const;
    // Drops instances that were destroyed behind the pool's back (with a scene or a parent).
    static void Prune(Group& group);
    void Preload(Group& group);
    // Makes one instance under the pool's object, woken and then deactivated, as a hand-out and
    // return would leave it.
    SceneObject* MakeInactive(Group& group);
    template <class Orient>
    SceneObject* SpawnWith(const std::string& templateName, Vector3 position, Node* parent,
                           Orient&& orient);

    std::string _poolName;
    std::vector<std::unique_ptr<Group>> _groups;
    bool _awake = false;
};

}  // namespace Platform
