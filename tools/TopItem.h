// A state button of the decoration screen: pressing it switches the scene to its state and does
// the bookkeeping of that switch (the tutorial step it completes, an analytics event, an
// interstitial request, a click sound). It listens to nothing.
#pragma once

#include "data/ETutorialPosition.h"
#include "framework/MessengerBehaviour.h"
#include "scene/EIngameState.h"

namespace Game {

class TopItem : public MessengerBehaviour {
public:
    // Bound to the button's press.
    void OnClick();
    // Asks for an interstitial once the rating point has been passed and the player is a returning
    // or a paid one.
    void ShowInterIf();

    void AddListener() override {}
    void RemoveListener() override {}

    EIngameState ingameState = EIngameState::None;

private:
    // Announces that the tab of `step` was tapped (the hint still sees the step as open), then
    // marks the step done.
    static void CompleteTabStep(ETutorialPosition step);
};

}  // namespace Game
