// The control hands' animations.
#include "tutorial/ButtonHints.h"

#include "tutorial/HandMoves.h"

namespace Game {

using namespace HandMoves;

// Builds endless hand animations on the shared steps of HandHint: BeginShow decides whether the
// hand may appear, NewSequence supplies the animation, and the loop runs until StopHand.
// TutorialBack starts its hand from a state message.
void SwingHint::ShowHand() {
    if (!BeginShow(true) || !hand) return;
    Platform::Sequence* s = NewSequence();
    AppendSwing(*s, *hand);
    s->SetLoops(-1);
}

void SwingHint::Hide() {
    CompleteStep();
    StopHand();
}

void TutorialAgeItem::Show() {
    if (!BeginShow(true) || !hand) return;
    PlaceHidden(*hand, nullptr);
    Platform::Sequence* s = NewSequence();
    // Each loop ends with the hand shrunk to 0 and turned back to 0, so the next one grows from
    // the same pose without a jump.
    s->Append(Grow(*hand, 1, kGrowTime));
    s->Append(Turn(*hand, kSwingAngle, kSwingTime));
    s->Append(Turn(*hand, 0, kSwingTime));
    s->Append(Grow(*hand, 0, kGrowTime));
    s->AppendInterval(kRest);
    s->SetLoops(-1);
}

void TutorialBack::AddListener() {
    Messenger::AddListener(GameEvent::ChangeGameState,
                           Callback<EIngameState>(this, &TutorialBack::OnChangeGameState));
}

void TutorialBack::RemoveListener() {
    Messenger::RemoveListener(GameEvent::ChangeGameState,
                              Callback<EIngameState>(this, &TutorialBack::OnChangeGameState));
}

void TutorialBack::OnChangeGameState(EIngameState state) {
    if (state == EIngameState::Finish) ShowHand();
}

}  // namespace Game
