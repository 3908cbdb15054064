// Shared control behaviour.
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"

namespace Platform {

// Stores a control's own switch, calling the change hook only when it flips, and combines it with
// enabled state and groups above.
void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    OnInteractableChanged();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::GroupInteractable(GetNode());
}

}  // namespace Platform
