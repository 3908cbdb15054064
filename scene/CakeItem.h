// The common behaviour of an item placed on the cake (topping, candle, text, photo): its picture
// and drawing order, its hit box (which is also what the item's gesture acts through), the short
// pop while it is pressed, and whether it can be touched at all. Items come from the scene pool.
#pragma once

#include "framework/CachedComponent.h"
#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/screen/Sprite.h"
#include "platform/engine/tween/TweenRef.h"
#include "scene/EIngameState.h"
#include "scene/IInputCallback.h"

namespace Platform {
class SpriteRenderer;
class BoxCollider2D;
class PanRotateScaleGesture;
class Node;
}  // namespace Platform

namespace Game {

class CakeItem : public PFramework::CachedComponent, public IInputCallback2 {
public:
    // Template data.
    Platform::Ref<Platform::PanRotateScaleGesture> gesture;
    Platform::Ref<Platform::BoxCollider2D> collider2DSelf;
    Platform::Ref<Platform::SpriteRenderer> spriteRenderer;
    Platform::Node* mainTrans = nullptr;  // a child of the item's own node: pops on press
    Platform::Ref<Platform::SpriteRenderer> mainSR;
    Platform::Vector2 minCollider{0.5f, 1.0f};  // the smallest hit box, world units

    // Code state.
    Platform::Vector2 rootCollider{0.5f, 1.0f};  // the hit box at rest
    Platform::Vector3 rootSC{1, 1, 1};           // the item's own scale
    bool downing = false;

    virtual void SpawnItem() = 0;
    // Shows `icon` at drawing order `sortingOrder` and sizes the hit box to the picture (at least
    // minCollider). A null icon keeps the picture and sizes the box to minCollider.
    virtual void Construct(Platform::SpritePtr icon, int sortingOrder);
    void OnDown() override;
    void OnUp() override;
    void OnDrag() override {}
    // Switches the hit box (and so the gesture) on or off; ignored when the item has none.
    virtual void SetTapable(bool value);
    virtual void OrloDown() {}
    virtual void OrloUp() {}

    // Sets the item's own scale uniformly.
    void SetScale(float value);

protected:
    // The state in which this kind of item reacts to presses.
    virtual EIngameState OwnState() const = 0;
    // Deactivation hook (returned to the pool): the hit box is switched back on.
    void OnDisable() override;
    // Sets the hit box to `size`, keeping it centred on the node.
    void SetColliderSize(Platform::Vector2 size);

private:
    bool InOwnState() const;
    Platform::TweenRef<> _popTween;  // the running press pop
};

}  // namespace Game
