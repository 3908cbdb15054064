// Button: the press look follows the pointer while held (it lets go when the finger slides off
// and returns when it slides back), and a click is what the event system decides it is.
#include "platform/engine/ui/Button.h"

#include "platform/engine/tween/TweenShortcuts.h"

namespace Platform {

void Button::Awake() {
    restScale = GetNode().LocalScale();
}

void Button::OnDisable() {
    pressed = false;
    if (showing) {
        scaleTween.Kill();
        GetNode().SetLocalScale(restScale);
        showing = false;
    }
}

void Button::OnInteractableChanged() {
    if (!interactable) ShowPressed(false);
}

void Button::ShowPressed(bool show) {
    if (show == showing) return;
    // The rest scale is read when a press starts, so a button resized by its owner keeps it.
    if (show) restScale = GetNode().LocalScale();
    showing = show;
    scaleTween.Kill();
    Vector3 to = show ? restScale * pressedScale : restScale;
    Node& node = GetNode();
    if (pressDuration <= 0) {
        node.SetLocalScale(to);
        return;
    }
    // Unscaled: a paused game (time scale 0) still shows its buttons pressing.
    scaleTween = DOScale(node, to, pressDuration)->SetEase(EEase::OutQuad)->SetUpdate(true);
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    ShowPressed(true);
}

void Button::OnPointerUp(PointerEventData&) {
    pressed = false;
    ShowPressed(false);
}

void Button::OnPointerEnter(PointerEventData&) {
    if (pressed && IsInteractable()) ShowPressed(true);
}

void Button::OnPointerExit(PointerEventData&) {
    if (pressed) ShowPressed(false);
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Raise();
}

}  // namespace Platform
