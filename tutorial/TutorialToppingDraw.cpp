// The drawing gesture's path and its end.
#include "tutorial/TutorialToppingDraw.h"

#include "tutorial/HandMoves.h"

namespace Game {

using namespace HandMoves;

// Plays a looping hand gesture along the points of `list` and ends it when the step closes.
// ShowHand builds the whole gesture as one sequence. A Tutorial event with a false state for this
// step completes the step, stops the hand and shows `others`, while Hide does the same but leaves
// `others` alone.
void TutorialToppingDraw::AddListener() {
    Messenger::AddListener(GameEvent::Tutorial, Callback<bool, ETutorialPosition>(
                                                    this, &TutorialToppingDraw::OnCallTutorial));
}

void TutorialToppingDraw::RemoveListener() {
    Messenger::RemoveListener(GameEvent::Tutorial, Callback<bool, ETutorialPosition>(
                                                       this, &TutorialToppingDraw::OnCallTutorial));
}

void TutorialToppingDraw::ShowHand() {
    if (!BeginShow(false) || !hand) return;
    PlaceHidden(*hand, list.empty() ? nullptr : list.front().Get());
    Platform::Sequence* s = NewSequence();
    s->Append(Grow(*hand, 1, kGrowTime));
    s->Append(Turn(*hand, kSwingAngle, kTapTurnTime));
    s->Append(Turn(*hand, 0, kTapTurnTime));
    s->AppendInterval(kDragPause);
    // The hand was placed using point 0, so travel starts at index 1: three points give two moves,
    // and a single point gives none.
    for (size_t i = 1; i < list.size(); ++i) {
        Platform::Ref<Platform::SceneObject> point = list[i];
        s->Append(Travel(
            *hand, [point]() { return point.Get(); }, kTravelTime));
        s->Append(Turn(*hand, -kSwingAngle, kTapTurnTime));
        s->Append(Turn(*hand, 0, kTapTurnTime));
        s->AppendInterval(kDragPause);
    }
    s->Append(Grow(*hand, 0, kGrowTime));
    s->SetLoops(kPlays);
    // Played out, the hand goes away by itself.
    Platform::Ref<TutorialToppingDraw> self(this);
    // The Ref is checked because the component may be gone by the time the last play ends.
    s->OnComplete([self] {
        if (self && self->hand) self->hand->SetActive(false);
    });
}

void TutorialToppingDraw::Hide() {
    CompleteStep();
    StopHand();
}

void TutorialToppingDraw::OnCallTutorial(bool state, ETutorialPosition tutorialPosition) {
    if (tutorialPosition != step || state) return;
    CompleteStep();
    StopHand();
    SetObjectsActive(others, true);
}

}  // namespace Game
