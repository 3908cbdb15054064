// The lighter follows the finger in LightUp only; outside it the hit area is off, the body hidden
// and drags ignored.
#include "scene/LightUpManager.h"

#include "framework/Messenger.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/Camera.h"

namespace Game {

// Two kinds of bus event drive the lighter: a state change sets lockInput, and every drag reads
// that flag before moving the node. The flame is a child of the node, so the point returned here
// follows the finger too. With no flame set, the node's own position stands in.
Platform::Vector3 LightUpManager::FlamePositon() const {
    return flame ? flame->Position() : GetNode().Position();
}

void LightUpManager::AddListener() {
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &LightUpManager::OnChangeGameState));
    Messenger::AddListener(GameEvent::OnDown,
                           Callback<Platform::Vector3>(this, &LightUpManager::OnDown));
    Messenger::AddListener(GameEvent::OnUp,
                           Callback<Platform::Vector3>(this, &LightUpManager::OnUp));
    Messenger::AddListener(GameEvent::OnDrag,
                           Callback<Platform::Vector3>(this, &LightUpManager::OnDrag));
}

// Mirrors AddListener pair for pair: a handler added there needs its removal here, or the bus
// would keep a callback into this object.
void LightUpManager::RemoveListener() {
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &LightUpManager::OnChangeGameState));
    Messenger::RemoveListener(GameEvent::OnDown,
                              Callback<Platform::Vector3>(this, &LightUpManager::OnDown));
    Messenger::RemoveListener(GameEvent::OnUp,
                              Callback<Platform::Vector3>(this, &LightUpManager::OnUp));
    Messenger::RemoveListener(GameEvent::OnDrag,
                              Callback<Platform::Vector3>(this, &LightUpManager::OnDrag));
}

void LightUpManager::OnChangeGameState(EIngameState state) {
    bool on = state == EIngameState::LightUp;
    if (boxCollider2d) boxCollider2d->SetEnabled(on);
    lockInput = !on;
    // Only the body child is switched, so this object's own active state is left alone.
    if (container) container->Object().SetActive(on);
    if (on) GetNode().SetPosition(kStartPosition);
}

void LightUpManager::OnDrag(Platform::Vector3 pos) {
    if (lockInput) return;
    Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return;
    Platform::Vector3 world = camera->ScreenToWorldPoint({pos.x, pos.y, 0});
    // Only x and y come from the camera's conversion; z is forced to 0, so the lighter stays in
    // that plane whatever depth the conversion gives.
    GetNode().SetPosition({world.x, world.y, 0});
}

}  // namespace Game
