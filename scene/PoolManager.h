// The scene's front end to the object pool facility: hands out instances of templates (placed
// items, placement effects) from the pool named by `poolName`, and takes them back, so placing
// and deleting items creates and destroys nothing. Templates are named as Templates knows them.
#pragma once

#include <string>

#include "framework/Singleton.h"
#include "platform/Math.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/pool/ObjectPool.h"

namespace Game {

class PoolManager : public PFramework::Singleton<PoolManager> {
public:
    static constexpr const char* FullTypeName = "Game.PoolManager";

    std::string poolName;  // scene data: the pool to use

    // The pool found by `poolName` (looked up again if it was not there when this woke).
    Platform::ObjectPool* Pool();

    // Each hand-out returns the instance's component T, or nullptr (logged) when there is no
    // PoolManager or pool, the template is unknown, or the instance has no T (it is then taken
    // back). Positions are world positions; "no rotation" is the identity.

    // At the origin with no rotation, under `parent` (nullptr: a root object).
    template <class T>
    static T* Spawn(const std::string& templateName, Platform::Node* parent) {
        return As<T>(SpawnObject(templateName, {0, 0, 0}, parent));
    }
    // At `pos` with no rotation, as a root object.
    template <class T>
    static T* Spawn(const std::string& templateName, Platform::Vector3 pos) {
        return As<T>(SpawnObject(templateName, pos, nullptr));
    }
    // The same, for effects whose instance the caller does not keep.
    static void Spawn(const std::string& templateName, Platform::Vector3 pos);
    // At `pos`, turned to `angle` degrees about z (keeping the instance's x and y angles), under
    // `parent`.
    template <class T>
    static T* Spawn(const std::string& templateName, Platform::Vector3 pos, float angle,
                    Platform::Node* parent) {
        PoolManager* manager = Ready(templateName);
        return manager ? As<T>(manager->Pool()->SpawnTurnedZ(templateName, pos, angle, parent))
                       : nullptr;
    }

    // Returns the instance to the pool it came from (its deactivation hook runs). Something that
    // no pool made is logged and destroyed. nullptr is ignored.
    static void Despawn(Platform::Node* node);
    static void Despawn(Platform::SceneObject* object);

protected:
    void Awake() override;

private:
    // The live manager with a pool, or nullptr (logged).
    static PoolManager* Ready(const std::string& templateName);
    static Platform::SceneObject* SpawnObject(const std::string& templateName,
                                              Platform::Vector3 pos, Platform::Node* parent);
    template <class T>
    static T* As(Platform::SceneObject* instance) {
        if (!instance) return nullptr;
        if (T* component = instance->GetComponent<T>()) return component;
        Platform::Log::Error("pool: " + instance->Name() + " has no " +
                             Platform::FullTypeNameOf<T>() + "; returned to the pool");
        Platform::ObjectPool::DespawnAny(*instance);
        return nullptr;
    }

    Platform::Ref<Platform::ObjectPool> pool;
};

}  // namespace Game
