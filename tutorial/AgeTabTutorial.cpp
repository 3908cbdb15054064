// The age tab's hand and the reveal of the topping tabs after the first age step.
#include "tutorial/AgeTabTutorial.h"

#include "platform/Input.h"
#include "platform/engine/Time.h"
#include "scene/GameManager.h"
#include "tutorial/HandMoves.h"

namespace Game {

// Runs the swinging hand at the age tab and, separately, a pause timer that reveals the objects in
// `others`. The hand ends through Hide or through the Tutorial message, both of which complete the
// step. The timer runs in Update once adjustAge is set, and relies on shownState, which the
// ChangeGameState message keeps current.
void AgeTabTutorial::AddListener() {
    Messenger::AddListener(GameEvent::Tutorial, Callback<bool, ETutorialPosition>(
                                                    this, &AgeTabTutorial::OnCallTutorial));
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &AgeTabTutorial::OnChangeGameState));
}

void AgeTabTutorial::RemoveListener() {
    Messenger::RemoveListener(GameEvent::Tutorial, Callback<bool, ETutorialPosition>(
                                                       this, &AgeTabTutorial::OnCallTutorial));
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &AgeTabTutorial::OnChangeGameState));
}

void AgeTabTutorial::Start() {
    HandHint::Start();
    if (GameManager* gm = GameManager::Instance()) shownState = gm->CurrentGameState();
}

void AgeTabTutorial::ShowHand() {
    // Passing false means that showing this hand sends no start report.
    if (!BeginShow(false) || !hand) return;
    Platform::Sequence* s = NewSequence();
    HandMoves::AppendSwing(*s, *hand);
    s->SetLoops(-1);
}

void AgeTabTutorial::Hide() {
    CompleteStep();
    StopHand();
}

void AgeTabTutorial::OnCallTutorial(bool state, ETutorialPosition tutorialPosition) {
    // Only the closing message (state false) for this hint's own step counts.
    if (tutorialPosition != step || state) return;
    CompleteStep(false);
    StopHand();
}

void AgeTabTutorial::OnChangeGameState(EIngameState state) {
    shownState = state;
}

void AgeTabTutorial::Update() {
    if (!adjustAge || lockS || shownState != EIngameState::Candle) return;
    if (Platform::Input::PointerDown()) {
        timer = 0;
        down = true;
        return;
    }
    // A release restarts the count, and the same frame already adds its time below. With frames of
    // 0.25 s, the release frame gives 0.25 and the third frame after it reaches 1.0 and reveals.
    if (Platform::Input::PointerUp()) {
        timer = 0;
        down = false;
    }
    if (down) return;
    timer += Platform::Time::DeltaTime();
    if (timer >= kIdleReveal) {
        // Once set, this makes Update return at its first line, so the objects are not activated
        // again.
        lockS = true;
        SetObjectsActive(others, true);
    }
}

}  // namespace Game
