// The delete zone (a bin at the upper left): shown in the states where items can be moved; while a
// drag hovers within `distance` of it the bin lights up, and when any drag ends every placed item
// lying strictly inside that radius goes back to the scene pool.
#pragma once

#include "framework/MessengerBehaviour.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TweenRef.h"
#include "scene/EIngameState.h"
#include "scene/IInputCallback.h"

namespace Platform {
class Camera;
class Node;
class SpriteRenderer;
}  // namespace Platform

namespace Game {

class HandleDelete : public MessengerBehaviour, public IInputCallback {
public:
    static constexpr const char* FullTypeName = "Game.HandleDelete";

    // Scene data.
    Platform::Ref<Platform::SpriteRenderer> spriteRenderer;
    float distance = 1.5f;  // radius, world units
    bool isActive = false;
    Platform::Color normalColor{1, 1, 1, 1};
    Platform::Color hoverColor{1, 0.55f, 0.55f, 1};
    Platform::Node* container = nullptr;  // a child of the zone: the visible body

    // Code state.
    bool activeByGameState = false;
    Platform::Ref<Platform::Camera> cam;
    Platform::TweenRef<> tween;  // the show or hide animation

    void AddListener() override;
    void RemoveListener() override;
    void OnDown(Platform::Vector3 pos) override;
    void OnUp(Platform::Vector3 pos) override;
    void OnDrag(Platform::Vector3 pos) override;
    void OnChangeGameState(EIngameState state);
    void Show();
    void Hide();
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Inside(Platform::Vector3 world) const;
};

}  // namespace Game
