// The home hint's tour over the cards.
#include "tutorial/TutorialHome.h"

#include "tutorial/HandMoves.h"

namespace Game {

void TutorialHome::Start() {
    HandHint::Start();
    Invoke([this] { Show(); }, kShowDelay);
}

void TutorialHome::Show() {
    if (!BeginShow(false) || !hand) return;
    if (canvas) canvas->SetEnabled(true);
    // Placed and shrunk before the tour so that it grows at the first card. With an empty list the
    // hand keeps its position.
    HandMoves::PlaceHidden(*hand, list.empty() ? nullptr : list.front().Get());
    Platform::Sequence* s = NewSequence();
    HandMoves::AppendTour(*s, *hand, HandMoves::FixedPoints(list));
    s->SetLoops(-1);
}

void TutorialHome::Hide() {
    CompleteStep();
    StopHand();
}

}  // namespace Game
