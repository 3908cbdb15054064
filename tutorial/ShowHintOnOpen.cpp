// The panel-opening trigger of the hints.
#include "tutorial/ShowHintOnOpen.h"

namespace Game {

void ShowHintOnOpen::Update() {
    if (!_pending) return;
    _pending = false;
    if (hint) hint->Show();
}

}  // namespace Game
