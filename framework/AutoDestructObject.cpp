// The countdown is a delayed call on the tweening facility, on game time. It stops while the
// object is inactive (the next enabling starts a full new one) and dies with the object.
#include "framework/AutoDestructObject.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/DOTween.h"

namespace PFramework {

void AutoDestructObject::Construct(float delay) {
    _delay = delay;
    StartCountdown();
}

void AutoDestructObject::ResetDestruct() {
    if (_tween)
        _tween.Restart();
    else if (IsActiveAndEnabled())
        StartCountdown();
}

void AutoDestructObject::OnEnable() {
    StartCountdown();
}

void AutoDestructObject::OnDisable() {
    _tween.Kill();
}

void AutoDestructObject::OnDestroy() {
    _tween.Kill();
}

void AutoDestructObject::StartCountdown() {
    _tween.Kill();
    _tween = Platform::DOVirtual::DelayedCall(
                 _delay < 0 ? 0 : _delay, [this] { Finish(); }, false)
                 ->SetLink(CacheObject().LifeToken());
}

void AutoDestructObject::Finish() {
    if (_deactiveOnly)
        CacheObject().SetActive(false);
    else
        Platform::SceneObject::Destroy(&CacheObject());
}

}  // namespace PFramework
