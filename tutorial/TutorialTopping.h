// The first-topping hint: a hand touring the first three toppings of the list until one is
// placed. Placing it completes the step, brings up the next tools (`others`), invites the player
// back to the age tab and plays the drawing gesture over the cake.
#pragma once

#include <vector>

#include "tutorial/ListTourHint.h"

namespace Game {

class TutorialToppingDraw;

class TutorialTopping : public ListTourHint {
public:
    Platform::Ref<TutorialHint> ageTabTutorial;
    Platform::Ref<TutorialToppingDraw> tutorialToppingDraw;
    std::vector<Platform::Ref<Platform::SceneObject>> others;  // shown once the step is done

    TutorialTopping() : ListTourHint(0) { step = ETutorialPosition::ToppingItem; }
    // The visit's start: `others` and the age tab's hand only for a player past this step.
    void Construct();
    void Hide() override;

protected:
    void Start() override;
};

// The background hint: the same tour over cells 1-3 of the background list, until a background
// is picked.
class TutorialBackground : public ListTourHint {
public:
    TutorialBackground() : ListTourHint(1) { step = ETutorialPosition::BGItem; }
};

}  // namespace Game
