// The age tab's hint. Its hand swings at the age tab until the player taps it; on the bus it
// completes the step without a report. Once the age panel says the age was stepped, it waits
// for the player to pause (one second without a finger down while the age tools are up) and then
// brings up the next tools (`others`, the topping tabs), once.
#pragma once

#include <vector>

#include "scene/EIngameState.h"
#include "tutorial/HandHint.h"

namespace Game {

class AgeTabTutorial : public HandHint {
public:
    static constexpr float kIdleReveal = 1.0f;

    std::vector<Platform::Ref<Platform::SceneObject>> others;  // shown after the pause
    bool down = false;
    float timer = 0;
    bool lockS = false;  // the reveal has happened

    AgeTabTutorial() { step = ETutorialPosition::AgeTab; }
    void ShowHand();
    void Show() override { ShowHand(); }
    void Hide() override;
    void OnAgeStepped() override { adjustAge = true; }
    void OnCallTutorial(bool state, ETutorialPosition tutorialPosition);
    void OnChangeGameState(EIngameState state);

    void AddListener() override;
    void RemoveListener() override;

    bool adjustAge = false;
    // The state the scene last announced. The scene opens with the age tools announced but
    // not yet stored, so the stored state would read None until the first tab tap.
    EIngameState shownState = EIngameState::None;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Game
