// The primary pointer as three bus events per press: down, drags while held, up.
#include "scene/InputManager.h"

#include "framework/Messenger.h"
#include "platform/Input.h"

namespace Game {

void InputManager::Update() {
    using Platform::Input;
    Platform::Vector2 p = Input::PointerPosition();
    Platform::Vector3 pos{p.x, p.y, 0};
    if (Input::PointerDown()) {
        downing = true;
        Messenger::Broadcast(GameEvent::OnDown, pos);
    } else if (Input::PointerUp()) {
        downing = false;
        Messenger::Broadcast(GameEvent::OnUp, pos);
    }
    if (downing) Messenger::Broadcast(GameEvent::OnDrag, pos);
}

}  // namespace Game
