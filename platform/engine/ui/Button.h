// A pressable interface button: clicks (press and release on it, not turned into a list drag)
// notify onClick while it is interactable, and a short press-scale shows the touch.
#pragma once

#include "platform/engine/Signal.h"
#include "platform/engine/tween/TweenRef.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace Platform {

class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    Signal<> onClick;

    // The scale factor while pressed (0.92 by default) and the time to reach it, seconds.
    float PressedScale() const { return pressedScale; }
    void SetPressedScale(float s) { pressedScale = s; }
    float PressDuration() const { return pressDuration; }
    void SetPressDuration(float d) { pressDuration = d < 0 ? 0 : d; }
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnInteractableChanged() override;

private:
    void ShowPressed(bool show);

    float pressedScale = 0.92f;
    float pressDuration = 0.08f;
    bool pressed = false;  // the press under way started here
    bool showing = false;  // the pressed look is shown
    Vector3 restScale{1, 1, 1};
    TweenRef<> scaleTween;
};

}  // namespace Platform
