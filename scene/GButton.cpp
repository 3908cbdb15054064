// A world touch button: each routed call goes to its callback when one is installed.
#include "scene/GButton.h"

#include <utility>

namespace Game {

void GButton::Construct(Callback<> down, Callback<> up, Callback<> drag) {
    onDown = std::move(down);
    onUp = std::move(up);
    onDrag = std::move(drag);
}

void GButton::OnDown() {
    if (onDown) onDown();
}

void GButton::OnUp() {
    if (onUp) onUp();
}

void GButton::OnDrag() {
    if (onDrag) onDrag();
}

}  // namespace Game
