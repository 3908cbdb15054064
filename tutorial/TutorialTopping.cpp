// The first-topping hint's start of visit and completion.
#include "tutorial/TutorialTopping.h"

#include "tutorial/TutorialToppingDraw.h"

namespace Game {

void TutorialTopping::Start() {
    ListTourHint::Start();
    Construct();
}

// Sets both ways: an unfinished step hides `others` and stops the age tab's hand without
// completing that hint's step. The cast is there because StopHand is reached through HandHint.
void TutorialTopping::Construct() {
    bool done = StepDone();
    SetObjectsActive(others, done);
    if (TutorialHint* ageTab = ageTabTutorial.Get()) {
        if (done)
            ageTab->Show();
        else if (auto* handHint = dynamic_cast<HandHint*>(ageTab))
            handHint->StopHand();
    }
}

// This hint's own hand is stopped before the age tab's hand and the drawing gesture start.
void TutorialTopping::Hide() {
    CompleteStep();
    SetObjectsActive(others, true);
    StopHand();
    if (ageTabTutorial) ageTabTutorial->Show();
    if (tutorialToppingDraw) tutorialToppingDraw->ShowHand();
}

}  // namespace Game
