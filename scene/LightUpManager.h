// The lighter of the celebration: shown, touchable and movable only while the scene lights the
// candles (LightUp). Each entry into LightUp puts it back at kStartPosition; while the finger is
// down it jumps to the finger wherever the drag is on the screen (the drag need not start on the
// lighter). Flames read FlamePositon, the world position of its flame tip.
#pragma once

#include "framework/MessengerBehaviour.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "scene/EIngameState.h"
#include "scene/IInputCallback.h"

namespace Platform {
class Node;
class BoxCollider2D;
}  // namespace Platform

namespace Game {

class LightUpManager : public MessengerBehaviour, public IInputCallback {
public:
    static constexpr const char* FullTypeName = "Game.LightUpManager";
    static constexpr Platform::Vector3 kStartPosition{0, 4.8f, 0};

    // Scene data: the flame tip and the visible body are children of this object's node.
    Platform::Node* flame = nullptr;
    Platform::Node* container = nullptr;
    Platform::Ref<Platform::BoxCollider2D> boxCollider2d;

    // Code state: drags do not move the lighter while this is true.
    bool lockInput = false;

    Platform::Vector3 FlamePositon() const;

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeGameState(EIngameState state);
    void OnDown(Platform::Vector3 pos) override {}
    void OnUp(Platform::Vector3 pos) override {}
    // Places the lighter at the finger (screen pixels), through the main camera.
    void OnDrag(Platform::Vector3 pos) override;
};

}  // namespace Game
