// The scene's pool front end.
#include "scene/PoolManager.h"

namespace Game {

// Hands out pooled instances and takes them back through static calls that find the live manager
// themselves. A hand-out goes through Ready, which needs both a manager and its pool, and then to
// the pool's own spawn call. A return goes straight to DespawnAny and needs neither.
void PoolManager::Awake() {
    // The pool is found before the singleton registers, so the first caller already has it.
    pool = Platform::ObjectPool::Find(poolName);
    if (!pool) Platform::Log::Warning("PoolManager: no pool is named \"" + poolName + "\" yet");
    Singleton::Awake();
}

Platform::ObjectPool* PoolManager::Pool() {
    // An empty reference is looked up by name again on each call, so a pool made after Awake is
    // picked up at its first use.
    if (!pool) pool = Platform::ObjectPool::Find(poolName);
    return pool.Get();
}

PoolManager* PoolManager::Ready(const std::string& templateName) {
    PoolManager* manager = Instance();
    if (!manager) {
        Platform::Log::Error("PoolManager: none in the scene; cannot hand out " + templateName);
        return nullptr;
    }
    if (!manager->Pool()) {
        Platform::Log::Error("PoolManager: no pool is named \"" + manager->poolName +
                             "\"; cannot hand out " + templateName);
        return nullptr;
    }
    // Past this point Pool() has just answered non-null, which is why callers use its result
    // unchecked.
    return manager;
}

Platform::SceneObject* PoolManager::SpawnObject(const std::string& templateName,
                                                Platform::Vector3 pos, Platform::Node* parent) {
    PoolManager* manager = Ready(templateName);
    if (!manager) return nullptr;
    return manager->Pool()->Spawn(templateName, pos, Platform::Quaternion::Identity(), parent);
}

void PoolManager::Spawn(const std::string& templateName, Platform::Vector3 pos) {
    SpawnObject(templateName, pos, nullptr);
}

void PoolManager::Despawn(Platform::Node* node) {
    if (node) Platform::ObjectPool::DespawnAny(node->Object());
}

void PoolManager::Despawn(Platform::SceneObject* object) {
    if (object) Platform::ObjectPool::DespawnAny(*object);
}

}  // namespace Game
