// The object pool facility: the registry of pools by name, hand-out and return.
#include "platform/engine/pool/ObjectPool.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"

namespace Platform {

namespace {

// Every pool made and not yet destroyed, in the order made. Entries expire with their pools, so
// the registry needs no unregistering and cannot hand out a dead pool.
std::vector<Ref<ObjectPool>>& Registry() {
    // Built on the first call, so a pool constructed during static initialisation still finds a
    // ready list.
    static std::vector<Ref<ObjectPool>> registry;
    return registry;
}

// Expired entries are swept out here, when a pool is added, and nowhere else. Between additions
// the list can hold null Refs, which is why Find and OwnerOf test each one.
void Register(ObjectPool* pool) {
    auto& registry = Registry();
    std::erase_if(registry, [](const Ref<ObjectPool>& r) { return !r; });
    registry.emplace_back(pool);
}

// Destruction is deferred, so a Ref can be non-null while its object is already on the way out.
// Both tests are needed before an instance is counted or handed out.
bool IsLive(const Ref<SceneObject>& object) {
    return object && !object->IsDestroying();
}

}  // namespace

ObjectPool::ObjectPool() {
    Register(this);
}

ObjectPool::ObjectPool(std::string poolName) : _poolName(std::move(poolName)) {
    Register(this);
}

// The name is compared at the time of the call, so SetPoolName needs no new registration. A pool
// whose object is being destroyed is passed over, which lets a later pool of the same name be
// found in its place.
ObjectPool* ObjectPool::Find(const std::string& poolName) {
    for (const Ref<ObjectPool>& r : Registry()) {
        ObjectPool* pool = r.Get();
        if (pool && !pool->GetObject().IsDestroying() && pool->_poolName == poolName) return pool;
    }
    return nullptr;
}

// Asks each pool in turn to scan its instances, so the cost grows with the instances of all pools
// together. An instance that is being destroyed has no owner here, because FindInstance rejects
// it.
ObjectPool* ObjectPool::OwnerOf(const SceneObject& instance) {
    for (const Ref<ObjectPool>& r : Registry()) {
        ObjectPool* pool = r.Get();
        if (pool && pool->FindInstance(instance)) return pool;
    }
    return nullptr;
}

void ObjectPool::DespawnAny(SceneObject& instance) {
    // Without this test a dying instance would find no owner and fall through to the warning and a
    // second Destroy.
    if (instance.IsDestroying()) return;
    if (ObjectPool* owner = OwnerOf(instance)) {
        // The owner is known to hold a record of the instance, so false can only mean that it is
        // already free.
        if (!owner->Despawn(instance))
            Log::Debug("pool " + owner->_poolName + ": " + instance.Name() +
                       " was already returned");
        return;
    }
    Log::Warning("no pool made " + instance.Name() + "; destroying it instead of returning it");
    SceneObject::Destroy(&instance);
}

void ObjectPool::AddTemplate(const std::string& templateName, int preloadCount) {
    Group& group = GroupOf(templateName);
    // The count only rises: 5 and then 3 leaves 5, while a later 8 makes an awake pool that holds
    // 5 instances create 3 more.
    group.preloadCount = std::max(group.preloadCount, preloadCount);
    if (_awake) Preload(group);
}

void ObjectPool::Awake() {
    // Set before preloading, so that a template added by a waking instance is preloaded at once by
    // AddTemplate. If the loop below reaches that group later, Preload finds the count already
    // met.
    _awake = true;
    if (Find(_poolName) != this)
        Log::Warning("another pool is already named \"" + _poolName + "\"; this one is not found");
    // Index loop: a woken instance may add a template to this pool.
    for (size_t i = 0; i < _groups.size(); ++i) Preload(*_groups[i]);
}

// A missing group is appended with a preload count of 0. The returned reference stays valid while
// _groups grows, because only the owning pointers move.
ObjectPool::Group& ObjectPool::GroupOf(const std::string& templateName) {
    for (auto& group : _groups)
        if (group->templateName == templateName) return *group;
    auto group = std::make_unique<Group>();
    group->templateName = templateName;
    _groups.push_back(std::move(group));
    return *_groups.back();
}

const ObjectPool::Group* ObjectPool::FindGroup(const std::string& templateName) const {
    for (auto& group : _groups)
        if (group->templateName == templateName) return group.get();
    return nullptr;
}

// Matches by address. The result points into the group's vector, so it must not be used after
// anything that can add or prune instances, which includes running hooks.
ObjectPool::Instance* ObjectPool::FindInstance(const SceneObject& instance) {
    for (auto& group : _groups)
        for (Instance& i : group->instances)
            if (i.object == &instance && !instance.IsDestroying()) return &i;
    return nullptr;
}

const ObjectPool::Instance* ObjectPool::FindInstance(const SceneObject& instance) const {
    // The cast only shares the search; the other overload changes nothing.
    return const_cast<ObjectPool*>(this)->FindInstance(instance);
}

// Erasing shifts the remaining records, so pointers and references to an Instance do not survive
// this call.
void ObjectPool::Prune(Group& group) {
    std::erase_if(group.instances, [](const Instance& i) { return !IsLive(i.object); });
}

// Handed-out instances count towards the total: with a count of 5, 2 out and 1 free, two more are
// made. A failed creation must end the loop, since the size would never reach the count.
void ObjectPool::Preload(Group& group) {
    Prune(group);
    while (static_cast<int>(group.instances.size()) < group.preloadCount)
        if (!MakeInactive(group)) break;
}

SceneObject* ObjectPool::MakeInactive(Group& group) {
    SceneObject* object = Templates::Instantiate(group.templateName, &GetNode());
    if (!object) {
        Log::Error("pool " + _poolName + ": cannot make template " + group.templateName);
        return nullptr;
    }
    // Recorded before deactivation, so an OnDisable hook that asks already finds the instance
    // owned by this pool and free.
    group.instances.push_back({object, false});
    object->SetActive(false);
    return object;
}

// Shared body of both spawn methods; `orient` is the one step in which they differ. It runs after
// parenting and positioning and before activation.
template <class Orient>
SceneObject* ObjectPool::SpawnWith(const std::string& templateName, Vector3 position, Node* parent,
                                   Orient&& orient) {
    // The parent comes first, so the world position is set under the final parent. If parenting is
    // refused, the error is logged and the object is still placed and handed out.
    auto place = [&](SceneObject& object) {
        Node& node = object.GetNode();
        if (node.Parent() != parent && !node.SetParent(parent))
            Log::Error("pool " + _poolName + ": cannot parent " + object.Name() + " there");
        node.SetPosition(position);
        orient(node);
    };

    Group& group = GroupOf(templateName);
    // The loop below dereferences each free record's object without a null test, which holds only
    // because dead records are dropped here.
    Prune(group);
    for (Instance& i : group.instances) {
        if (i.spawned) continue;
        // Marked first, and not touched after activation: its hooks may use this pool.
        i.spawned = true;
        SceneObject* object = i.object.Get();
        place(*object);
        object->SetActive(true);
        return object;
    }

    // None free: make one. The batch holds its wake until it is in place.
    World& world = Engine::Current().GetWorld();
    world.BeginBatch();
    SceneObject* object = Templates::Instantiate(templateName, &GetNode());
    if (object) {
        // Recorded as handed out before activation, so hooks can already look the instance up or
        // return it.
        group.instances.push_back({object, true});
        place(*object);
        object->SetActive(true);
    }
    // Reached whether or not an object was made, so BeginBatch is matched on the failure path too.
    world.EndBatch();
    if (!object) Log::Error("pool " + _poolName + ": cannot make template " + templateName);
    return object;
}

SceneObject* ObjectPool::Spawn(const std::string& templateName, Vector3 position,
                               Quaternion rotation, Node* parent) {
    return SpawnWith(templateName, position, parent,
                     [rotation](Node& node) { node.SetRotation(rotation); });
}

SceneObject* ObjectPool::SpawnTurnedZ(const std::string& templateName, Vector3 position,
                                      float zDegrees, Node* parent) {
    return SpawnWith(templateName, position, parent, [zDegrees](Node& node) {
        // A reused instance keeps the x and y angles of its last use: (10, 20, 75) with zDegrees
        // 30 becomes (10, 20, 30).
        Vector3 angles = node.EulerAngles();
        node.SetEulerAngles({angles.x, angles.y, zDegrees});
    });
}

bool ObjectPool::Despawn(SceneObject& instance) {
    Instance* record = FindInstance(instance);
    if (!record || !record->spawned) return false;
    // Marked free before the hooks run, so a hook that returns it again is a no-op.
    record->spawned = false;
    // Deactivated before it is moved, so OnDisable hooks still see the old parent. The record is
    // not touched from here on, as hooks may have changed the list.
    instance.SetActive(false);
    if (instance.GetNode().Parent() != &GetNode()) instance.GetNode().SetParent(&GetNode());
    return true;
}

void ObjectPool::DespawnAll() {
    // Collected first, because the hooks run by Despawn may change the groups. The Refs turn null
    // for objects destroyed meanwhile, and Despawn ignores those already returned. Instances that
    // a hook spawns during the loop stay out.
    std::vector<Ref<SceneObject>> out;
    for (auto& group : _groups)
        for (Instance& i : group->instances)
            if (i.spawned && IsLive(i.object)) out.push_back(i.object);
    for (Ref<SceneObject>& object : out)
        if (object) Despawn(*object);
}

bool ObjectPool::IsSpawned(const SceneObject& instance) const {
    const Instance* record = FindInstance(instance);
    return record && record->spawned;
}

int ObjectPool::InstanceCount(const std::string& templateName) const {
    return SpawnedCount(templateName) + FreeCount(templateName);
}

int ObjectPool::SpawnedCount(const std::string& templateName) const {
    const Group* group = FindGroup(templateName);
    if (!group) return 0;
    // Counting does not prune, so dead records are filtered out here.
    return static_cast<int>(
        std::count_if(group->instances.begin(), group->instances.end(),
                      [](const Instance& i) { return i.spawned && IsLive(i.object); }));
}

int ObjectPool::FreeCount(const std::string& templateName) const {
    const Group* group = FindGroup(templateName);
    if (!group) return 0;
    return static_cast<int>(
        std::count_if(group->instances.begin(), group->instances.end(),
                      [](const Instance& i) { return !i.spawned && IsLive(i.object); }));
}

}  // namespace Platform
