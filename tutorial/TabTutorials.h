// The hands on the tool tabs that lead a first-time player on: the topping tab after the age
// step, the Text tab after the third topping, the Background tab after the first text. Each
// swings at its tab until the tab is tapped (the tabs announce taps on the bus); a tap completes
// the step with its report.
#pragma once

#include <vector>

#include "platform/engine/tween/Tween.h"
#include "tutorial/HandHint.h"

namespace Game {

class TabTutorial : public HandHint {
public:
    bool lockCounter = false;

    void ShowHand();
    void Show() override { ShowHand(); }
    void Hide() override;
    void OnCallTutorial(bool state, ETutorialPosition tutorialPosition);

    void AddListener() override;
    void RemoveListener() override;

protected:
    TabTutorial(ETutorialPosition position, Platform::ELoopType loopType) : _loopType(loopType) {
        step = position;
    }
    // After the tap has completed the step.
    virtual void OnTabTapped() {}

private:
    Platform::ELoopType _loopType;
};

class ToppingTabTutorial : public TabTutorial {
public:
    ToppingTabTutorial() : TabTutorial(ETutorialPosition::ToppingTab, Platform::ELoopType::Yoyo) {}
};

class BGTabTutorial : public TabTutorial {
public:
    BGTabTutorial() : TabTutorial(ETutorialPosition::BGTab, Platform::ELoopType::Restart) {}
};

// The Text tab's hand also comes back 2 s after each release while the player is placing
// toppings or choosing a background (or has no tool), until the Text tab is tapped; its tap
// brings up `others`.
class TextTabTutorial : public TabTutorial {
public:
    static constexpr float kReShowDelay = 2.0f;
    static constexpr const char* kReShowTimer = "ShowHand";

    std::vector<Platform::Ref<Platform::SceneObject>> others;

    TextTabTutorial() : TabTutorial(ETutorialPosition::TextTab, Platform::ELoopType::Yoyo) {}

protected:
    void Update() override;
    void OnTabTapped() override;
};

}  // namespace Game
