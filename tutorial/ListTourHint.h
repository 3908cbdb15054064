// A hand touring the first cells of a list panel: the children `firstCell`, +1, +2 of the list's
// first row, found afresh at every move (the list may be reloaded or scrolled under the hand).
// The first-topping hint (cells 0-2 of the topping list) and the background hint (cells 1-3 of
// the background list) are the two kinds.
#pragma once

#include "platform/engine/ui/ScrollList.h"
#include "tutorial/HandHint.h"

namespace Game {

class ListTourHint : public HandHint {
public:
    static constexpr int kTourLength = 3;

    Platform::Ref<Platform::ScrollList> toppingScroller;  // the list (scene data)

    void Show() override;
    void Hide() override;

    // The cell the hand visits at `stop` (0-2), or none while the list has no first row.
    Platform::SceneObject* TourPoint(int stop) const;

protected:
    explicit ListTourHint(int firstCell) : _firstCell(firstCell) {}

private:
    int _firstCell;
};

}  // namespace Game
