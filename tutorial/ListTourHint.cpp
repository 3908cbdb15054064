// The list hints' tour.
#include "tutorial/ListTourHint.h"

#include "platform/engine/Node.h"
#include "tutorial/HandMoves.h"

namespace Game {

// The index is counted from the hint's first cell: with `_firstCell` 1, stop 2 gives cell 3. A row
// with too few cells gives null, and the hand then stays put for that stop.
Platform::SceneObject* ListTourHint::TourPoint(int stop) const {
    Platform::ScrollList* list = toppingScroller.Get();
    Platform::SceneObject* row = list ? list->ViewForRow(0) : nullptr;
    if (!row) return nullptr;
    const auto& cells = row->GetNode().Children();
    size_t index = static_cast<size_t>(_firstCell + stop);
    return index < cells.size() ? &cells[index]->Object() : nullptr;
}

void ListTourHint::Show() {
    if (!BeginShow(true) || !hand) return;
    HandMoves::PlaceHidden(*hand, TourPoint(0));
    std::vector<HandMoves::PointFinder> points;
    // The looping tour calls the finders long after this method returns, so they hold a Ref and
    // give null once the hint is gone.
    Platform::Ref<ListTourHint> self(this);
    for (int stop = 0; stop < kTourLength; ++stop)
        points.push_back([self, stop]() { return self ? self->TourPoint(stop) : nullptr; });
    Platform::Sequence* s = NewSequence();
    HandMoves::AppendTour(*s, *hand, points);
    s->SetLoops(-1);
}

void ListTourHint::Hide() {
    CompleteStep();
    StopHand();
}

}  // namespace Game
