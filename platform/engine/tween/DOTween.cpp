// The static facade over the tween manager, and the virtual tweens built on it.
#include "platform/engine/tween/DOTween.h"

namespace Platform {

// Forwards the public calls to the one TweenManager. Creation spawns a tween there and fills it
// in, while most controls pair a filter with an action and hand both to ForEach, whose count
// becomes their result. The virtual tweens at the end are built from the same creation calls.
Tweener* DOTween::To(std::function<void(float)> onUpdate, float from, float to, float duration) {
    Tweener* t = TweenManager::Get().SpawnTweener();
    t->Setup<float>(ETweenValue::Float, nullptr, std::move(onUpdate), TweenValues::Pack(to),
                    duration);
    // There is no getter here to read a start value from, so the start is stored now and marked as
    // set.
    t->_start = TweenValues::Pack(from);
    t->_startSet = true;
    return t;
}

void DOTween::SetPath(Tweener& t, std::vector<Vector3> waypoints, EPathType pathType,
                      int resolution) {
    TweenExtras& path = t.Extras();
    path.waypoints = std::move(waypoints);
    // Reads the moved-to list, since the parameter has been emptied by the move. Without waypoints
    // the end stays as Setup left it, because back() on an empty vector is undefined.
    if (!path.waypoints.empty()) t._end = TweenValues::Pack(path.waypoints.back());
    path.pathType = pathType;
    path.pathResolution = resolution > 0 ? resolution : 1;
}

Platform::Sequence* DOTween::Sequence() {
    return TweenManager::Get().SpawnSequence();
}

void DOTween::Update(EUpdateType type, float scaledDt, float unscaledDt) {
    TweenManager::Get().Update(type, scaledDt, unscaledDt);
}

namespace {
auto Any = [](const Tween&) { return true; };
auto ByTarget(const void* target) {
    // Without the null test, a null target would select every tween whose Target() is null.
    return [target](const Tween& t) { return target && t.Target() == target; };
}
auto ById(std::string_view id) {
    // An empty id, which the const char* overloads make from null, matches nothing rather than
    // every tween without an id. The lambda holds only a view, so the caller's string must outlive
    // the ForEach call.
    return [id](const Tween& t) { return !t.Id().empty() && t.Id() == id; };
}
}  // namespace

int DOTween::KillAll(bool complete) {
    return TweenManager::Get().ForEach(Any, [complete](Tween& t) { t.Kill(complete); });
}

int DOTween::Kill(const void* target, bool complete) {
    return TweenManager::Get().ForEach(ByTarget(target),
                                       [complete](Tween& t) { t.Kill(complete); });
}

int DOTween::Kill(std::string_view id, bool complete) {
    return TweenManager::Get().ForEach(ById(id), [complete](Tween& t) { t.Kill(complete); });
}

int DOTween::Complete(const void* target) {
    return TweenManager::Get().ForEach(ByTarget(target), [](Tween& t) { t.Complete(); });
}

int DOTween::Pause(const void* target) {
    return TweenManager::Get().ForEach(ByTarget(target), [](Tween& t) { t.Pause(); });
}

int DOTween::Play(const void* target) {
    return TweenManager::Get().ForEach(ByTarget(target), [](Tween& t) { t.Play(); });
}

int DOTween::Restart(const void* target, bool includeDelay) {
    return TweenManager::Get().ForEach(ByTarget(target),
                                       [includeDelay](Tween& t) { t.Restart(includeDelay); });
}

int DOTween::Rewind(const void* target, bool includeDelay) {
    return TweenManager::Get().ForEach(ByTarget(target),
                                       [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}

int DOTween::TogglePause(const void* target) {
    return TweenManager::Get().ForEach(ByTarget(target), [](Tween& t) { t.TogglePause(); });
}

int DOTween::PauseAll() {
    return TweenManager::Get().ForEach(Any, [](Tween& t) { t.Pause(); });
}

int DOTween::PlayAll() {
    return TweenManager::Get().ForEach(Any, [](Tween& t) { t.Play(); });
}

bool DOTween::IsTweening(const void* target, bool alsoCheckIfIsPlaying) {
    auto match = ByTarget(target);
    // The action does nothing: ForEach is used for its count alone, and a count above 0 means a
    // match. Capturing by reference works because the filter is used within this call.
    return TweenManager::Get().ForEach(
               [&](const Tween& t) { return match(t) && (!alsoCheckIfIsPlaying || t.IsPlaying()); },
               [](Tween&) {}) > 0;
}

bool DOTween::IsTweening(std::string_view id, bool alsoCheckIfIsPlaying) {
    auto match = ById(id);
    return TweenManager::Get().ForEach(
               [&](const Tween& t) { return match(t) && (!alsoCheckIfIsPlaying || t.IsPlaying()); },
               [](Tween&) {}) > 0;
}

int DOTween::TotalActiveTweens() {
    return TweenManager::Get().ActiveCount();
}

int DOTween::TotalPlayingTweens() {
    return TweenManager::Get().ForEach([](const Tween& t) { return t.IsPlaying(); }, [](Tween&) {});
}

void DOTween::Clear() {
    TweenManager::Get().Clear();
}

void DOTween::SetTweensCapacity(int tweeners, int sequences) {
    TweenManager::Get().Reserve(tweeners, sequences);
}

void DOTween::SetDefaultEase(EEase ease) {
    // Unset and Custom name no formula of their own (EaseFunctions::Evaluate treats them as
    // linear), so OutQuad is stored in their place.
    TweenManager::Get().defaultEase =
        ease == EEase::Unset || ease == EEase::Custom ? EEase::OutQuad : ease;
}

Tweener* DOVirtual::Float(float from, float to, float duration,
                          std::function<void(float)> onUpdate) {
    return DOTween::To(std::move(onUpdate), from, to, duration);
}

Platform::Sequence* DOVirtual::DelayedCall(float delay, TweenCallback callback,
                                           bool ignoreTimeScale) {
    Platform::Sequence* s = DOTween::Sequence();
    // The interval must be appended before the callback, as a sequence runs its parts in the order
    // they were added; swapped, the callback would come before the delay.
    s->AppendInterval(delay)->AppendCallback(std::move(callback));
    s->SetUpdate(EUpdateType::Normal, ignoreTimeScale);
    return s;
}

}  // namespace Platform
