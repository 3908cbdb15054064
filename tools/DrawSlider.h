// The size slider of the drawing panel: starts at the middle of its range, clicks as it moves
// (but not for the value it is given when made) and announces each value on the bus.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Slider.h"

namespace Game {

class DrawSlider : public Platform::Component {
public:
    static constexpr float kStartValue = 0.5f;

    float CurrentValue() const { return currentValue; }
    void SetCurrentValue(float value) { currentValue = value; }
    // Sets the slider to `value` (the slider then notifies OnValueChange).
    void Construct(float value);
    // Moves the slider by `delta`; bound to the panel's step buttons.
    void ChangeValue(float delta);
    // Bound to the slider's change notification.
    void OnValueChange(float value);

    Platform::Ref<Platform::Slider> slider;  // range set in the scene data
    float currentValue = 0;
    bool constructDone = false;

protected:
    void Start() override;
};

}  // namespace Game
