// The managers' persistent object.
#include "analytics/ServiceManagers.h"

#include "analytics/HandleAppsflyer.h"
#include "analytics/HandleFireBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace Game {

// The key is the address of this static, not its value: it is the same on each call, so a repeated
// call finds the hook already added.
void ServiceManagers::InstallStartupHook() {
    static const int key = 0;
    Platform::Engine::AddStartupHookOnce(&key, &ServiceManagers::Setup);
}

void ServiceManagers::Setup() {
    Platform::World& world = Platform::Engine::Current().GetWorld();
    bool haveFireBase = world.FindObjectOfType<HandleFireBase>(true) != nullptr;
    bool haveAppsflyer = world.FindObjectOfType<HandleAppsflyer>(true) != nullptr;
    if (haveFireBase && haveAppsflyer) return;
    // Reached when at least one manager is missing, so the new object may carry one or both.
    Platform::SceneObject& object = Platform::SceneObject::Create(ObjectName);
    world.DontDestroyOnLoad(object);
    // Each check uses what was found before the object existed, so a manager already in the world
    // is not doubled.
    if (!haveFireBase) object.AddComponent<HandleFireBase>();
    if (!haveAppsflyer) object.AddComponent<HandleAppsflyer>();
}

}  // namespace Game
