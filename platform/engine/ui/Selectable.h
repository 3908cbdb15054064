// The base of the interactive controls (Button, Slider, InputField): an interactable switch
// that fade groups above it can override, and the hook-up to the event system when it wakes.
#pragma once

#include "platform/engine/Component.h"

namespace Platform {

class Selectable : public Component {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable, enabled on an active object, and no fade group above it forbids it.
    bool IsInteractable() const;

protected:
    // Called when Interactable changes, so a control can update its look.
    virtual void OnInteractableChanged() {}

    bool interactable = true;
};

}  // namespace Platform
