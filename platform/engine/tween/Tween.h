// The common part of every tween (a single-value Tweener or a Sequence): timing, delay, loops,
// easing, play state, callbacks and the ownership links (target, id, life token, parent sequence).
// Tweens live in the pool of the tween manager; callers hold raw pointers or TweenRef handles.
// A killed tween goes back to the pool after the current update: never use its pointer again.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/tween/Ease.h"

namespace Platform {

// Which frame-loop phase advances a tween (stable values).
enum class EUpdateType : std::uint8_t { Normal = 0, Late = 1, Fixed = 2 };
using UpdateType = EUpdateType;

// What happens at the end of each loop: start again, play back, or continue from the end value.
enum class ELoopType : std::uint8_t { Restart = 0, Yoyo = 1, Incremental = 2 };
using LoopType = ELoopType;

using TweenCallback = std::function<void()>;

class Sequence;
class TweenManager;

// A tweener's setter called without std::function: the value arrives as up to four floats
// (TweenValue's components) and a trampoline made for the value type unpacks them. A small,
// copyable, const-callable functor (a lambda capturing a pointer or a reference, a plain
// function) is kept inline, so the running-tween lane of the manager can hold a copy and call it
// without touching the tween. Anything else is kept in a std::function owned by the tween, and
// the inline bytes hold its address.
struct ValueSetter {
    using Call = void (*)(const void* data, const float* value);
    Call call = nullptr;  // null: no setter
    alignas(void*) unsigned char data[sizeof(void*)] = {};

    void operator()(const float* value) const { call(data, value); }
    explicit operator bool() const { return call != nullptr; }
};

// What few tweens use, kept apart from the tween so that the ordinary life of one (made,
// started, run, killed, recycled) stays on the tween's own few cache lines: callbacks, id, a
// custom ease, setters and getters too large to keep inline, and paths. A pooled tween makes
// its extras the first time it needs them and keeps them, emptied, when it is recycled.
enum class EPathType : std::uint8_t;
struct TweenExtras {
    TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onRewind, onKill, onPause;
    std::function<float(float)> customEase;
    EaseCurve easeCurve;
    std::string id;
    std::function<void(const float*)> setOwned;  // behind Tween::_set when not kept inline
    std::function<void(float*)> getOwned;        // behind Tweener::_get when not kept inline
    // Paths: the waypoints (the start position is put in front at startup) and the distance
    // along the path at each sample (per waypoint for linear paths).
    std::vector<Vector3> waypoints, samples;
    std::vector<float> sampleDistances;
    EPathType pathType{};
    int pathResolution = 10;

    // Empties every slot (callbacks drop what they captured).
    void Clear();
};

// The state of one life of a tween: everything a tween made, started, run, killed and
// recycled reads and writes, set afresh in one copy when the pool hands the tween out.
struct TweenState {
    // Timing.
    double _duration = 0;      // one loop, seconds
    double _fullPosition = 0;  // loops included
    double _position = 0;      // inside the current loop
    double _invDuration = 0;   // 1 / _duration, set at startup for the lane
    int _completedLoops = 0;
    int _loopIndex = 0;  // the loop _position is in (loops - 1 once complete)
    int _loops = 1;      // -1 = infinite
    float _timeScale = 1;
    float _overshoot = EaseFunctions::kDefaultOvershoot;
    float _period = EaseFunctions::kDefaultPeriod;
    float _delay = 0;
    float _elapsedDelay = 0;
    int _laneSlot = -1;  // index of its entry in the manager's active list while in the lane
    EEase _ease = EEase::OutQuad;
    ELoopType _loopType = ELoopType::Restart;
    EUpdateType _updateType = EUpdateType::Normal;

    // State.
    bool _delayComplete = true;
    bool _isPlaying = true;
    bool _isBackwards = false;
    bool _isComplete = false;
    bool _startupDone = false;
    bool _playedOnce = false;
    bool _killed = false;
    bool _autoKill = true;
    bool _isIndependentUpdate = false;
    bool _laneReady = false;  // a tweener the lane may run (not a path, has a setter and a length)
    bool _hasOnUpdate = false;
    Sequence* _parent = nullptr;
    ValueSetter _set;  // tweeners' setter, kept beside the timing for the lane to copy
    const void* _target = nullptr;
};

class alignas(64) Tween : protected TweenState {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // ---- Control. All are ignored on a killed tween and on a tween nested in a sequence (the
    // sequence drives it).
    // Starts or resumes playing in the current direction; fires OnPlay when resuming after start.
    void Play();
    // Stops advancing; fires OnPause if it was playing.
    void Pause();
    void TogglePause();
    void PlayForward();
    // Plays towards the start (delays are skipped backwards); reaching it fires OnRewind and stops.
    void PlayBackwards();
    // Back to the start and plays forward. Start values are kept from the first start; with
    // includeDelay the delay runs again; changeDelayTo >= 0 replaces the delay first.
    void Restart(bool includeDelay = true, float changeDelayTo = -1);
    // Back to the start and paused (fires OnRewind if it had moved).
    void Rewind(bool includeDelay = true);
    // Plays backwards from where it is to the start, with its ease.
    void SmoothRewind();
    // Jumps to the end (fires OnComplete; an auto-kill tween is then killed). Infinite loops
    // cannot complete, so this is ignored for them.
    void Complete();
    // Stops the tween for good (fires OnKill). With complete it first jumps to the end.
    void Kill(bool complete = false);
    // Jumps to a time in seconds (loops included, delay excluded) and plays or pauses there.
    void Goto(float to, bool andPlay = false);

    // ---- State.
    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && _isPlaying; }
    bool IsComplete() const { return _isComplete; }
    bool IsBackwards() const { return _isBackwards; }
    bool IsInitialized() const { return _startupDone; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsSequence() const { return _isSequence; }
    // One loop, or all loops (infinity for infinite loops), in seconds, delay excluded.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    // 0..1 of the whole tween (or of the current loop).
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const { return _completedLoops; }
    int Loops() const { return _loops; }
    ELoopType LoopType() const { return _loopType; }
    float Delay() const { return _delay; }
    float ElapsedDelay() const { return _elapsedDelay; }
    float TimeScale() const { return _timeScale; }
    EEase Ease() const { return _ease; }
    EUpdateType UpdateType() const { return _updateType; }
    bool IsIndependentUpdate() const { return _isIndependentUpdate; }
    bool AutoKill() const { return _autoKill; }
    const void* Target() const { return _target; }
    const std::string& Id() const;
    // Changes every time the pooled object is killed; TweenRef compares it to detect reuse.
    std::uint32_t Generation() const { return _generation; }

protected:
    explicit Tween(bool isSequence) : _isSequence(isSequence) {}

    // How a move was asked for: Update fires every callback, Goto (jumps, Complete, Rewind) fires
    // OnComplete/OnRewind but not OnUpdate or OnStepComplete, Silent fires nothing.
    enum class EMove : std::uint8_t { Update, Goto, Silent };

    // Captures start values; false means the tween cannot run (it has been killed).
    virtual bool Startup() = 0;
    // Applies the state at _fullPosition, coming from prevFull.
    virtual void Apply(double prevFull, EMove move) = 0;
    // Sets the state of a fresh tween when the pool hands it out: one block copy, then the
    // manager's defaults. The link and the extras stay as the last Release left them (empty).
    void Init(EEase defaultEase, float overshoot, float period, bool autoKill) {
        static constexpr TweenState kFresh{};
        static_cast<TweenState&>(*this) = kFresh;
        _overshoot = overshoot;
        _period = period;
        _ease = _isSequence ? EEase::Linear : defaultEase;
        _autoKill = autoKill;
    }
    // Drops what a killed tween holds (its link, callbacks and their captures) when it goes
    // back to the pool; slots that were never set are not touched.
    virtual void Release();
    // Kills owned children (sequences), firing their OnKill unless silently.
    virtual void KillChildren(bool /*silently*/) {}

    // Advances by dt seconds (time scale already applied) as the frame loop does.
    void Advance(float dt);
    // Moves to a full position (loops included; for 0-duration tweens any value > 0 is the end).
    void DoGoto(double to, EMove move);
    bool DoStartup();
    // Kills without callbacks (expired link, Clear).
    void KillSilently();
    bool LinkExpired() const {
        return _hasLink && (_laneSlot >= 0 ? LaneLinkExpired() : _link.expired());
    }
    bool LaneLinkExpired() const;
    double FullDuration() const;
    double EndPosition() const;
    // Eased progress 0..1 of the current loop, yoyo direction applied.
    float LoopProgress() const;
    // This tween's ease at normalised time t.
    float EaseAt(float t) const;
    // Fires a callback; false when the tween was killed by it (the caller must stop).
    bool Fire(TweenCallback TweenExtras::*slot) {
        if (_hasExtras) {
            const TweenCallback& callback = (*_extras).*slot;
            if (callback) callback();
        }
        return !_killed;
    }
    // The extras, made on first use; marks them as in use until the tween is recycled.
    TweenExtras& Extras() {
        if (!_extras) _extras = std::make_unique<TweenExtras>();
        _hasExtras = true;
        return *_extras;
    }

    // A running tweener may be advanced by the manager's lane (TweenManager::Update), which
    // then holds its position. Every change of state first takes it out of the lane (the next
    // full update puts it back), so the code below always sees its own fields up to date.
    void LeaveLane() {
        if (_laneSlot >= 0) LeaveLaneNow();
    }
    void LeaveLaneNow();
    // The positions, also while the lane holds them.
    double FullPositionNow() const;
    double PositionNow() const;

    // Stores a tweener's setter (see ValueSetter); `unpack` turns the floats into its value.
    template <class F, class Unpack>
    void SetValueSetter(F&& setter, Unpack unpack) {
        using S = std::decay_t<F>;
        static_assert(std::is_empty_v<Unpack>, "the unpacker must hold no state");
        _set = {};
        if constexpr (std::is_trivially_copyable_v<S> && sizeof(S) <= sizeof(ValueSetter::data) &&
                      alignof(S) <= alignof(void*) &&
                      std::is_invocable_v<const S&, decltype(unpack(nullptr))>) {
            if constexpr (std::is_pointer_v<S>) {
                if (!setter) return;
            }
            ::new (static_cast<void*>(_set.data)) S(std::forward<F>(setter));
            _set.call = [](const void* data, const float* value) {
                (*static_cast<const S*>(data))(Unpack{}(value));
            };
        } else {
            if constexpr (std::is_constructible_v<bool, const S&>) {
                if (!static_cast<bool>(setter)) return;
            }
            // Mutable: a setter with state of its own (a counter, a history) may change it.
            std::function<void(const float*)>& owned = Extras().setOwned;
            owned = [fn = S(std::forward<F>(setter))](const float* value) mutable {
                fn(Unpack{}(value));
            };
            const std::function<void(const float*)>* ownedAddress = &owned;
            std::memcpy(_set.data, &ownedAddress, sizeof ownedAddress);
            _set.call = [](const void* data, const float* value) {
                const std::function<void(const float*)>* fn;
                std::memcpy(&fn, data, sizeof fn);
                (*fn)(value);
            };
        }
    }

    // Setters behind the fluent API of TweenApi.
    void DoSetEase(EEase ease, float overshoot, float period);
    void DoSetLoops(int loops, ELoopType loopType);
    void DoSetDelay(float delay);
    void DoSetUpdate(EUpdateType type, bool isIndependentUpdate);

    // The tween's own hot fields follow TweenState (the first lines of the 64-byte aligned
    // object), and a tweener's values come right after; what few tweens use lives in
    // TweenExtras. Running tweeners are advanced from a copy in the manager's lane and do not
    // touch the object at all.
    std::uint32_t _generation = 1;
    bool _isSequence;
    bool _hasLink = false;
    bool _hasExtras = false;  // _extras holds something set for this life
    // While the tween is in the lane its link is moved to the lane's entry (no reference count
    // changes), and moved back when it leaves.
    std::weak_ptr<const void> _link;
    std::unique_ptr<TweenExtras> _extras;

    friend class Sequence;
    friend class TweenManager;
};

// The fluent setters, returning the concrete tween type so chains keep their type:
// tweener->SetEase(EEase::OutBack)->SetDelay(0.5f)->From().
template <class Self>
class TweenApi : public Tween {
public:
    Self* SetEase(EEase ease) {
        DoSetEase(ease, EaseFunctions::kDefaultOvershoot, EaseFunctions::kDefaultPeriod);
        return Me();
    }
    // Back: overshoot; Elastic: amplitude.
    Self* SetEase(EEase ease, float overshootOrAmplitude) {
        DoSetEase(ease, overshootOrAmplitude, EaseFunctions::kDefaultPeriod);
        return Me();
    }
    // Elastic: amplitude and period (fraction of the duration; 0 = default).
    Self* SetEase(EEase ease, float amplitude, float period) {
        DoSetEase(ease, amplitude, period);
        return Me();
    }
    // A custom curve: normalised time 0..1 to progress (usually 0 at 0 and 1 at 1).
    Self* SetEase(std::function<float(float)> curve) {
        LeaveLane();
        TweenExtras& extras = Extras();
        extras.customEase = std::move(curve);
        extras.easeCurve = {};
        _ease = extras.customEase ? EEase::Custom : EEase::Linear;
        return Me();
    }
    Self* SetEase(const EaseCurve& curve) {
        LeaveLane();
        TweenExtras& extras = Extras();
        extras.easeCurve = curve;
        extras.customEase = nullptr;
        _ease = EEase::Custom;
        return Me();
    }
    // loops: -1 for infinite, 0 is taken as 1.
    Self* SetLoops(int loops, ELoopType loopType = ELoopType::Restart) {
        DoSetLoops(loops, loopType);
        return Me();
    }
    // Seconds before the tween starts; start values are taken when it ends.
    Self* SetDelay(float delay) {
        DoSetDelay(delay);
        return Me();
    }
    Self* SetAutoKill(bool autoKill = true) {
        _autoKill = autoKill;
        return Me();
    }
    Self* SetId(std::string_view id) {
        Extras().id = id;
        return Me();
    }
    // Any address identifying what is tweened (shortcuts use the node); for Kill(target) etc.
    Self* SetTarget(const void* target) {
        _target = target;
        return Me();
    }
    // Ties the tween to an object's life: once the token has expired the tween is killed
    // silently (no callbacks) before it would touch the object again.
    Self* SetLink(std::weak_ptr<const void> lifeToken) {
        LeaveLane();
        _link = std::move(lifeToken);
        _hasLink = true;
        return Me();
    }
    // isIndependentUpdate: advance with unscaled time (ignores the global time scale).
    Self* SetUpdate(EUpdateType type, bool isIndependentUpdate = false) {
        DoSetUpdate(type, isIndependentUpdate);
        return Me();
    }
    Self* SetUpdate(bool isIndependentUpdate) {
        DoSetUpdate(_updateType, isIndependentUpdate);
        return Me();
    }
    // Multiplies this tween's speed (2 = twice as fast). Negative values are taken as 0.
    Self* SetTimeScale(float timeScale) {
        LeaveLane();
        _timeScale = timeScale > 0 ? timeScale : 0;
        return Me();
    }

    Self* OnStart(TweenCallback cb) { return Set(&TweenExtras::onStart, std::move(cb)); }
    Self* OnPlay(TweenCallback cb) { return Set(&TweenExtras::onPlay, std::move(cb)); }
    Self* OnUpdate(TweenCallback cb) {
        LeaveLane();
        _hasOnUpdate = static_cast<bool>(cb);
        return Set(&TweenExtras::onUpdate, std::move(cb));
    }
    Self* OnStepComplete(TweenCallback cb) {
        return Set(&TweenExtras::onStepComplete, std::move(cb));
    }
    Self* OnComplete(TweenCallback cb) { return Set(&TweenExtras::onComplete, std::move(cb)); }
    Self* OnRewind(TweenCallback cb) { return Set(&TweenExtras::onRewind, std::move(cb)); }
    Self* OnKill(TweenCallback cb) { return Set(&TweenExtras::onKill, std::move(cb)); }
    Self* OnPause(TweenCallback cb) { return Set(&TweenExtras::onPause, std::move(cb)); }

    // Chainable forms of Play and Pause, for `member =
    // node.DOScale(...)->SetAutoKill(false)->Pause()`.
    Self* Play() {
        Tween::Play();
        return Me();
    }
    Self* Pause() {
        Tween::Pause();
        return Me();
    }

protected:
    using Tween::Tween;

private:
    Self* Me() { return static_cast<Self*>(this); }
    Self* Set(TweenCallback TweenExtras::*slot, TweenCallback cb) {
        Extras().*slot = std::move(cb);
        return Me();
    }
};

}  // namespace Platform
