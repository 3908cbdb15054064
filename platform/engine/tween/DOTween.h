// The entry point of the tween engine: making tweens and sequences, the frame-loop update, and
// the global controls (kill, pause, play by target or id). Everything is static, as tweens are a
// process-wide service; tests call Clear between cases.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/tween/Tweener.h"

namespace Platform {

class DOTween {
public:
    // ---- Making tweens. The returned pointer is valid until the tween is killed (auto-kill
    // kills at completion); keep a TweenRef to check that later.

    // Tweens whatever getter returns (float, int, Vector2, Vector3 or Color) to endValue over
    // duration seconds, writing through setter. The start value is read when the tween starts.
    template <class Getter, class Setter, class End>
    requires std::invocable<Getter&>
    static Tweener* To(Getter getter, Setter setter, End endValue, float duration) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter&>>;
        static_assert(TweenValues::kSupported<T>,
                      "the getter must return float, int, Vector2, Vector3 or Color");
        static_assert(std::is_convertible_v<End, T>,
                      "the end value must convert to the value type");
        Tweener* t = TweenManager::Get().SpawnTweener();
        t->Setup<T>(TweenValues::KindOf<T>(), std::move(getter), std::move(setter),
                    TweenValues::Pack(static_cast<T>(endValue)), duration);
        return t;
    }
    // A virtual value: from -> to over duration, handed to onUpdate each update.
    static Tweener* To(std::function<void(float)> onUpdate, float from, float to, float duration);
    // Euler angles in degrees. Fast turns the shortest way on each axis; FastBeyond360 turns
    // exactly by end - start (e.g. 360 for a full spin).
    template <class Getter, class Setter>
    requires std::invocable<Getter&>
    static Tweener* ToRotation(Getter getter, Setter setter, Vector3 endValue, float duration,
                               ERotateMode mode = ERotateMode::Fast) {
        Tweener* t = TweenManager::Get().SpawnTweener();
        t->Setup<Vector3>(ETweenValue::Rotation, std::move(getter), std::move(setter),
                          TweenValues::Pack(endValue), duration);
        t->_rotateMode = mode;
        return t;
    }
    // Moves through the waypoints, starting from where getter says the target is when the tween
    // starts, at even speed along the path. resolution: samples per segment of curved paths.
    template <class Getter, class Setter>
    requires std::invocable<Getter&>
    static Tweener* ToPath(Getter getter, Setter setter, std::vector<Vector3> waypoints,
                           float duration, EPathType pathType = EPathType::Linear,
                           int resolution = 10) {
        Tweener* t = TweenManager::Get().SpawnTweener();
        t->Setup<Vector3>(ETweenValue::Path, std::move(getter), std::move(setter), TweenValue{},
                          duration);
        SetPath(*t, std::move(waypoints), pathType, resolution);
        return t;
    }

    // An empty sequence, playing (it starts on the next update).
    static Platform::Sequence* Sequence();

    // ---- The frame loop. Advances every tween of that update type: scaledDt already carries
    // the global time scale; tweens with SetUpdate(type, true) use unscaledDt instead.
    static void Update(EUpdateType type, float scaledDt, float unscaledDt);

    // ---- Global controls; each returns how many tweens it acted on. Nested tweens are left to
    // their sequences.
    static int KillAll(bool complete = false);
    static int Kill(const void* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    // A string literal is an id (without this it would convert to a target address).
    static int Kill(const char* id, bool complete = false) {
        return Kill(std::string_view(id ? id : ""), complete);
    }
    static int Complete(const void* target);
    static int Pause(const void* target);
    static int Play(const void* target);
    static int Restart(const void* target, bool includeDelay = true);
    static int Rewind(const void* target, bool includeDelay = true);
    static int TogglePause(const void* target);
    static int PauseAll();
    static int PlayAll();
    // Whether a live tween has that target (and, if asked, is playing).
    static bool IsTweening(const void* target, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(const char* id, bool alsoCheckIfIsPlaying = false) {
        return IsTweening(std::string_view(id ? id : ""), alsoCheckIfIsPlaying);
    }
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // Test reset: kills everything without callbacks, frees the pools and restores defaults.
    // Every pointer to a tween is invalid afterwards (TweenRef handles read as dead). The log
    // handler is kept: it belongs to whoever runs the engine, not to the tweens.
    static void Clear();
    // Pre-allocates pooled objects so that making tweens later never allocates them.
    static void SetTweensCapacity(int tweeners, int sequences);

    // Receives every "[Tween] ..." line about a refused or ignored call (SetLoops after start,
    // Kill on a nested tween, ...). The engine sends them to its log; without a handler, or with
    // an empty one, they go to stderr.
    static void SetLogHandler(std::function<void(const std::string&)> handler) {
        TweenManager::Get().SetLogHandler(std::move(handler));
    }

    // ---- Defaults for tweens made from now on.
    static EEase DefaultEase() { return TweenManager::Get().defaultEase; }
    static void SetDefaultEase(EEase ease);
    static bool DefaultAutoKill() { return TweenManager::Get().defaultAutoKill; }
    static void SetDefaultAutoKill(bool autoKill) {
        TweenManager::Get().defaultAutoKill = autoKill;
    }
    static void SetDefaultEaseOvershootOrAmplitude(float v) {
        TweenManager::Get().defaultOvershoot = v;
    }
    static void SetDefaultEasePeriod(float v) { TweenManager::Get().defaultPeriod = v; }

private:
    static void SetPath(Tweener& t, std::vector<Vector3> waypoints, EPathType pathType,
                        int resolution);
};

// Tweens without a property: virtual values and delayed calls.
namespace DOVirtual {
// from -> to over duration, handed to onUpdate each update.
Tweener* Float(float from, float to, float duration, std::function<void(float)> onUpdate);
// Calls callback after delay seconds; by default on real time (ignoring the time scale).
Platform::Sequence* DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);
}  // namespace DOVirtual

}  // namespace Platform
