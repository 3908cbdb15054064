// The in-and-out animation of one interface element, played by the state-driven effects: UIMove
// slides the element between two anchored positions, UIScale scales it between two sizes (with
// an optional pause before it grows in). Each play first stops the running one and raises the
// scene's notifications before and after; `force` jumps to the end at once.
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Signal.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/tween/TweenRef.h"

namespace Platform {
class RectNode;
}

namespace Game {

class UIAnim : public Platform::Component {
public:
    // Scene notifications.
    Platform::Signal<> beforeIn, afterIn, beforeOut, afterOut;
    // The animated element; its own object when the scene data names none.
    Platform::Ref<Platform::SceneObject> container;
    Platform::Vector2 from{0, 0};  // the "out" value
    Platform::Vector2 to{0, 0};    // the "in" value
    float effectTime = 0.2f;
    Platform::EEase easeIn = Platform::EEase::OutSine;
    Platform::EEase easeOut = Platform::EEase::OutSine;

    // Play in or out; the tween started, or none when forced.
    virtual Platform::Tween* GoIn(bool force) = 0;
    virtual Platform::Tween* GoOut(bool force) = 0;
    virtual void Construct() = 0;

    // The present animation (none between plays).
    Platform::Tween* Running() const { return tween.Get(); }

protected:
    void Start() override { Construct(); }
    void OnDestroy() override { tween.Kill(); }
    Platform::SceneObject* Element();
    Platform::RectNode* ElementRect();

    Platform::TweenRef<> tween;
};

class UIMove : public UIAnim {
public:
    Platform::Tween* GoIn(bool force) override;
    Platform::Tween* GoOut(bool force) override;
    void Construct() override {}
    // The element's anchored position as (x, y, 0).
    Platform::Vector3 CurrentPositon();

private:
    Platform::Tween* MoveTo(Platform::Vector2 target, Platform::EEase ease, bool force,
                            Platform::Signal<>& before, Platform::Signal<>& after);
};

class UIScale : public UIAnim {
public:
    bool delay = false;
    float delayTime = 0;  // seconds of real time before growing in, when `delay`

    Platform::Tween* GoIn(bool force) override;
    Platform::Tween* GoOut(bool force) override;
    void Construct() override {}

private:
    Platform::Tween* ScaleTo(Platform::Vector2 target, Platform::EEase ease,
                             Platform::Signal<>& after);
};

}  // namespace Game
