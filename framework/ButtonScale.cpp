// The press-scale effect.
#include "framework/ButtonScale.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "platform/engine/ui/EventSystem.h"

namespace PFramework {

void ButtonScale::Awake() {
    if (!_tfTarget) _tfTarget = &GetNode();
    Platform::Vector3 s = _tfTarget->LocalScale();
    // Sets x and y to the normal scale whatever the scene held, and keeps z.
    _tfTarget->SetLocalScale({_scaleValue.x, _scaleValue.x, s.z});
}

void ButtonScale::OnPointerDown(Platform::PointerEventData&) {
    _isDown = true;
    ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerUp(Platform::PointerEventData&) {
    _isDown = false;
    ScaleTo(_scaleValue.x);
}

void ButtonScale::OnPointerEnter(Platform::PointerEventData&) {
    // Sliding back on while still held presses the control again; without a press, hovering
    // changes nothing.
    if (_isDown) ScaleTo(_scaleValue.y);
}

void ButtonScale::OnPointerExit(Platform::PointerEventData&) {
    if (_isDown) ScaleTo(_scaleValue.x);
}

void ButtonScale::ScaleTo(float scale) {
    _tween.Kill();
    float speed = _scaleSpeed > 0 ? _scaleSpeed : 1;
    // The time follows the distance left, so an interrupted press returns at the same speed: at
    // speed 1, going from 1 to 1.1 takes 0.1 seconds, but turning back at 1.04 takes only 0.04.
    float duration = std::fabs(scale - _tfTarget->LocalScale().x) / speed;
    Platform::Tweener* tween = Platform::DOScale(*_tfTarget, scale, duration);
    tween->SetUpdate(true);
    _tween = tween;
}

void ButtonScale::OnDestroy() {
    _tween.Kill();
}

}  // namespace PFramework
