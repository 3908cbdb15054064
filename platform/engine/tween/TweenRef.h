// A handle to a pooled tween that can be kept as a member: it reads as dead once the tween has
// been killed, even after the pooled object has been reused for another tween (the generation
// differs) or freed by DOTween::Clear (the epoch differs). Its controls do nothing when dead.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/engine/tween/TweenManager.h"

namespace Platform {

template <class T = Tween>
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(T* tween)  // NOLINT: implicit, so `member = node.DOScale(...)` reads naturally
        : _tween(tween),
          _generation(tween ? tween->Generation() : 0),
          _epoch(TweenManager::Get().Epoch()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> TweenRef(const TweenRef<U>& other)
        : TweenRef(static_cast<T*>(other.Get())) {}

    // The tween, or null once it has been killed.
    T* Get() const { return IsActive() ? _tween : nullptr; }
    bool IsActive() const {
        return _tween && _epoch == TweenManager::Get().Epoch() &&
               _tween->Generation() == _generation && _tween->IsActive();
    }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const { return IsActive() && _tween->IsPlaying(); }
    bool IsComplete() const { return IsActive() && _tween->IsComplete(); }

    void Play() const {
        Do([](T* t) { t->Play(); });
    }
    void Pause() const {
        Do([](T* t) { t->Pause(); });
    }
    void PlayForward() const {
        Do([](T* t) { t->PlayForward(); });
    }
    void PlayBackwards() const {
        Do([](T* t) { t->PlayBackwards(); });
    }
    void Restart(bool includeDelay = true) const {
        Do([includeDelay](T* t) { t->Restart(includeDelay); });
    }
    void Rewind(bool includeDelay = true) const {
        Do([includeDelay](T* t) { t->Rewind(includeDelay); });
    }
    void Complete() const {
        Do([](T* t) { t->Complete(); });
    }
    // Kills the tween if it is still alive and forgets it.
    void Kill(bool complete = false) {
        Do([complete](T* t) { t->Kill(complete); });
        _tween = nullptr;
    }
    void Reset() { _tween = nullptr; }

private:
    template <class F>
    void Do(F f) const {
        if (T* t = Get()) f(t);
    }

    T* _tween = nullptr;
    std::uint32_t _generation = 0;
    std::uint32_t _epoch = 0;
};

}  // namespace Platform
