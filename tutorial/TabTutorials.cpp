// The tab hands' swing, their answer to a tab tap and the Text tab's idle re-show.
#include "tutorial/TabTutorials.h"

#include "platform/Input.h"
#include "scene/GameManager.h"
#include "tutorial/HandMoves.h"

namespace Game {

void TabTutorial::AddListener() {
    Messenger::AddListener(GameEvent::Tutorial,
                           Callback<bool, ETutorialPosition>(this, &TabTutorial::OnCallTutorial));
}

void TabTutorial::RemoveListener() {
    Messenger::RemoveListener(
        GameEvent::Tutorial, Callback<bool, ETutorialPosition>(this, &TabTutorial::OnCallTutorial));
}

void TabTutorial::ShowHand() {
    if (!BeginShow(true) || !hand) return;
    Platform::Sequence* s = NewSequence();
    HandMoves::AppendSwing(*s, *hand);
    // The swing begins and ends at angle 0, so it repeats without a jump under either loop type.
    s->SetLoops(-1, _loopType);
}

void TabTutorial::Hide() {
    CompleteStep();
    StopHand();
}

// Reports for other steps are ignored. A start report only sets the lock, which stops the Text
// tab's idle timer handling; a completion report ends the step and the hand before the subclass
// reacts.
void TabTutorial::OnCallTutorial(bool state, ETutorialPosition tutorialPosition) {
    if (tutorialPosition != step) return;
    if (state) {
        lockCounter = true;
        return;
    }
    CompleteStep();
    StopHand();
    OnTabTapped();
}

void TextTabTutorial::Update() {
    if (lockCounter) return;
    GameManager* gm = GameManager::Instance();
    // With no manager the state counts as None, which lets the timer run.
    EIngameState state = gm ? gm->CurrentGameState() : EIngameState::None;
    if (state != EIngameState::None && state != EIngameState::Topping &&
        state != EIngameState::Background)
        return;
    // A press drops the waiting re-show and a release starts the wait afresh: released at 10 s,
    // pressed at 11 s and released at 11.5 s, the hand is due at 13.5 s.
    if (Platform::Input::PointerDown()) CancelInvoke(kReShowTimer);
    if (Platform::Input::PointerUp()) {
        CancelInvoke(kReShowTimer);
        Invoke([this] { ShowHand(); }, kReShowDelay, kReShowTimer);
    }
}

void TextTabTutorial::OnTabTapped() {
    // A re-show left waiting from an earlier release would otherwise still call ShowHand after the
    // tap.
    CancelInvoke(kReShowTimer);
    SetObjectsActive(others, true);
}

}  // namespace Game
