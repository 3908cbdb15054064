// Moves, turns and scales one world item with the fingers that began on its hit box (through the
// main camera): one finger pans, two turn and pinch about their centre, and a taken finger stays
// until it lifts however fast it moves. Fingers that began on the interface or on an item drawn
// above are not taken. Desktop: the mouse is a finger, wheel pinches, Shift+wheel turns.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace Platform {

class BoxCollider2D;
class Camera;

class PanRotateScaleGesture : public Component {
public:
    PanRotateScaleGesture();
    ~PanRotateScaleGesture() override;

    bool CanPan() const { return canPan; }
    void SetCanPan(bool v) { canPan = v; }
    bool CanRotate() const { return canRotate; }
    void SetCanRotate(bool v) { canRotate = v; }
    bool CanScale() const { return canScale; }
    void SetCanScale(bool v) { canScale = v; }
    // Limits of the node's local x scale (its size); the y and z scales follow in proportion.
    float MinScale() const { return minScale; }
    float MaxScale() const { return maxScale; }
    void SetScaleLimits(float min, float max);
    // Scale factor per wheel notch, and degrees per notch with Shift.
    void SetWheelSteps(float scalePerNotch, float degreesPerNotch);

    // Fingers this item holds now.
    int FingerCount() const { return static_cast<int>(fingers.size()); }
    bool IsActive() const { return !fingers.empty(); }

    Signal<> onGestureBegin;  // the first finger was taken
    Signal<> onGestureEnd;    // the last finger lifted (or the gesture was switched off)

    // The item's hit box: the collider on its object unless one is set.
    BoxCollider2D* HitBox() const;
    void SetHitBox(BoxCollider2D* box);

protected:
    void Update() override;
    void OnDisable() override;

private:
    static void AssignFingers();
    static PanRotateScaleGesture* TopmostAt(Vector2 screen, const Camera& camera);
    void Release();
    void ApplyTwoFingers(Vector2 prevA, Vector2 prevB, Vector2 nowA, Vector2 nowB);
    // Turns by `degrees` and scales by `ratio` (clamped to the limits) about a world pivot.
    void TurnAndScaleAbout(Vector2 pivot, float degrees, float ratio);

    bool canPan = true, canRotate = true, canScale = true;
    float minScale = 0.1f, maxScale = 10.0f;
    float wheelScaleStep = 1.1f, wheelDegreesStep = 15.0f;
    std::vector<int64_t> fingers;  // in the order taken
    BoxCollider2D* hitBox = nullptr;
    std::weak_ptr<const void> hitBoxLife;
};

}  // namespace Platform
