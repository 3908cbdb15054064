// The drawing panel's size slider.
#include "tools/DrawSlider.h"

#include "framework/Messenger.h"
#include "scene/EIngameState.h"
#include "scene/PAudioManager.h"

namespace Game {

// Start, the step buttons and the track move the slider itself; its change notification then
// reaches OnValueChange, which stores the size and broadcasts it.
void DrawSlider::Start() {
    Construct(kStartValue);
}

void DrawSlider::Construct(float value) {
    if (slider) slider->SetValue(value);
}

void DrawSlider::ChangeValue(float delta) {
    if (slider) slider->SetValue(slider->Value() + delta);
}

void DrawSlider::OnValueChange(float value) {
    // The first notification makes no sound, because the flag is set only after this test.
    if (constructDone) PAudioManager::playSound(PAudioManager::slider);
    constructDone = true;
    currentValue = value;
    Messenger::Broadcast<EIngameState, float>(GameEvent::Slider, EIngameState::Draw, value);
}

}  // namespace Game
