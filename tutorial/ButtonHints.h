// Hands that swing at one control until its action is done: the age buttons (the age panel
// completes that step itself), the greeting's add button, Done, and the home button once the
// cake is finished.
#pragma once

#include "scene/EIngameState.h"
#include "tutorial/HandHint.h"

namespace Game {

// A hand that swings at its control: turn to 15 and back, again and again.
class SwingHint : public HandHint {
public:
    void ShowHand();
    void Show() override { ShowHand(); }
    void Hide() override;
};

// On the age buttons: grows, taps, shrinks and rests, until the age is stepped. Its Hide only
// stops the hand: the age panel completes and reports the step.
class TutorialAgeItem : public HandHint {
public:
    static constexpr float kRest = 0.5f;

    TutorialAgeItem() { step = ETutorialPosition::AdjustAge; }
    void Show() override;
    void Hide() override { StopHand(); }
};

// On the greeting's add button, until a greeting is edited.
class TutorialText : public SwingHint {
public:
    TutorialText() { step = ETutorialPosition::TextItem; }
};

// On Done, from the background choice until Done is pressed.
class TutorialDone : public SwingHint {
public:
    TutorialDone() { step = ETutorialPosition::ButtonDone; }
};

// On the home button once the cake is finished, until it is pressed.
class TutorialBack : public SwingHint {
public:
    TutorialBack() { step = ETutorialPosition::BackToHome; }
    void OnChangeGameState(EIngameState state);
    void AddListener() override;
    void RemoveListener() override;
};

}  // namespace Game
