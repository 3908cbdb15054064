// A first-run hint hand as the tools see it: they show it and complete it at the moments their
// actions stand for (the first topping, an age step, a text edit), without knowing how the hand
// moves. The tutorial's hint components implement it; the tools' references to hints read as
// none when the scene places no tutorial.
#pragma once

#include "framework/MessengerBehaviour.h"

namespace Game {

class TutorialHint : public MessengerBehaviour {
public:
    // Shows the hand unless the hint's step is done.
    virtual void Show() = 0;
    // Completes the hint's step where the hint owns it, stops the hand's animation and hides it.
    virtual void Hide() = 0;

    // The age panel's word that the age has been stepped (the age-tab hint then waits for a
    // pause before it reveals the next tools); other hints ignore it.
    virtual void OnAgeStepped() {}

    // Hints that listen on the bus override these.
    void AddListener() override {}
    void RemoveListener() override {}
};

}  // namespace Game
