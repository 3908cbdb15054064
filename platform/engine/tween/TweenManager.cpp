// Pool and active-list bookkeeping. The active list keeps creation order (later tweens of the
// same property win, as callers expect) and is compacted in place, so a steady state of running
// tweens allocates nothing per frame. The lane steps running float tweens exactly as the full
// update would inside a loop, and hands every other frame (start, loop end, end) back to it.
#include "platform/engine/tween/TweenManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace Platform {

void TweenManager::Warn(const char* message) {
    TweenManager& manager = Get();
    if (!manager._logHandler) {
        std::fprintf(stderr, "[Tween] %s\n", message);
        return;
    }
    // A copy, so a handler that replaces itself stays alive while it runs.
    auto handler = manager._logHandler;
    handler(std::string("[Tween] ") + message);
}

// The tween classes keep their constructors for the pool only.
namespace {
struct PooledTweener : Tweener {};
struct PooledSequence : Sequence {};
}  // namespace

void TweenManager::Track(Tween* tween) {
    if (_iterating > 0)
        _pending.push_back(tween);
    else
        AddActive(tween);
}

Tweener* TweenManager::SpawnTweener() {
    Tweener* t;
    if (!_freeTweeners.empty()) {
        t = _freeTweeners.back();
        _freeTweeners.pop_back();
    } else {
        _allTweeners.push_back(std::make_unique<PooledTweener>());
        t = _allTweeners.back().get();
    }
    t->Init(defaultEase, defaultOvershoot, defaultPeriod, defaultAutoKill);
    Track(t);
    return t;
}

Sequence* TweenManager::SpawnSequence() {
    Sequence* s;
    if (!_freeSequences.empty()) {
        s = _freeSequences.back();
        _freeSequences.pop_back();
    } else {
        _allSequences.push_back(std::make_unique<PooledSequence>());
        s = _allSequences.back().get();
    }
    s->Init(defaultEase, defaultOvershoot, defaultPeriod, defaultAutoKill);
    Track(s);
    return s;
}

void TweenManager::Reserve(int tweeners, int sequences) {
    while (static_cast<int>(_allTweeners.size()) < tweeners) {
        _allTweeners.push_back(std::make_unique<PooledTweener>());
        _freeTweeners.push_back(_allTweeners.back().get());
    }
    while (static_cast<int>(_allSequences.size()) < sequences) {
        _allSequences.push_back(std::make_unique<PooledSequence>());
        _freeSequences.push_back(_allSequences.back().get());
    }
    _active.reserve(_allTweeners.size() + _allSequences.size());
    _lane.reserve(_active.capacity());
    _laneValues.reserve(_active.capacity());
    _pending.reserve(_active.capacity());
    _dead.reserve(_active.capacity());
}

namespace {
constexpr size_t kPrefetchAhead = 16;
constexpr double kSnap = 1e-6;  // as Tween's: within it of the loop end the full update decides

}  // namespace

void TweenManager::TryEnterLane(size_t slot) {
    ActiveEntry& e = _active[slot];
    Tween* t = e.tween;
    // Only tweeners set _laneReady.
    if (!t->_laneReady || t->_killed || t->_parent || !t->_isPlaying || !t->_delayComplete ||
        !t->_playedOnce || t->_isBackwards || t->_isComplete)
        return;
    const Tweener& tweener = *static_cast<const Tweener*>(t);
    // Everything is read before anything is written: the byte-sized stores below could alias
    // the tween's fields, and the compiler would load those again after each of them.
    const double duration = t->_duration;
    const double loopStart = static_cast<double>(t->_completedLoops) * duration;
    const int loopIndex = t->_loopIndex;
    const ELoopType loopType = t->_loopType;
    const EEase ease = t->_ease;
    const float timeScale = t->_timeScale;
    const EUpdateType updateType = t->_updateType;
    const bool independent = t->_isIndependentUpdate;
    const bool hasOnUpdate = t->_hasOnUpdate;
    const bool hasLink = t->_hasLink;
    const bool isVector = tweener._kind != ETweenValue::Float;
    const bool flip = loopType == ELoopType::Yoyo && (loopIndex & 1);
    const bool plain = timeScale == 1 && !independent && !hasOnUpdate && !hasLink && !flip &&
                       ease != EEase::Custom;

    LaneState& h = _lane[slot];
    h.fullPosition = t->_fullPosition;
    h.loopStart = loopStart;
    h.limit = loopStart + duration - kSnap;
    h.invDuration = t->_invDuration;
    // A byte copy: the setter is trivially copyable, or the address of the tween's own one.
    std::memcpy(&h.set, &t->_set, sizeof h.set);
    h.start = tweener._start.v[0];
    h.change = tweener._change.v[0];
    h.offset = loopType == ELoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
    h.ease = ease;
    if (isVector) {
        LaneValues& values = _laneValues[slot];
        std::memcpy(values.start, tweener._start.v, sizeof values.start);
        std::memcpy(values.change, tweener._change.v, sizeof values.change);
        values.vector = true;
    } else {
        _laneValues[slot].vector = false;
    }
    e.timeScale = timeScale;
    e.overshoot = t->_overshoot;
    e.period = t->_period;
    e.updateType = updateType;
    e.flip = flip;
    e.independent = independent;
    e.hasOnUpdate = hasOnUpdate;
    e.hasLink = hasLink;
    // The link moves (no reference count changes); LeaveLane moves it back.
    if (hasLink) e.link = std::move(t->_link);
    const std::uint8_t plainBase = isVector ? LaneState::kPlainVector : LaneState::kPlainFloat;
    h.lane = plain ? static_cast<std::uint8_t>(plainBase + static_cast<std::uint8_t>(updateType))
                   : LaneState::kGeneral;
    t->_laneSlot = static_cast<int>(slot);
}

void TweenManager::LeaveLane(Tween* tween) {
    const size_t slot = static_cast<size_t>(tween->_laneSlot);
    LaneState& h = _lane[slot];
    tween->_fullPosition = h.fullPosition;
    tween->_position = h.fullPosition - h.loopStart;
    tween->_laneSlot = -1;
    h.lane = LaneState::kOffLane;
    ActiveEntry& e = _active[slot];
    if (e.hasLink) tween->_link = std::move(e.link);
}

void TweenManager::Update(EUpdateType type, float scaledDt, float unscaledDt) {
    ++_iterating;
    // Tweens made during this loop wait in _pending, so the lists neither grow nor move here.
    const size_t n = _active.size();
    ActiveEntry* entries = _active.data();
    LaneState* lanes = _lane.data();
    LaneValues* values = _laneValues.data();
    const std::uint8_t plainFloat =
        static_cast<std::uint8_t>(LaneState::kPlainFloat + static_cast<std::uint8_t>(type));
    const std::uint8_t plainVector =
        static_cast<std::uint8_t>(LaneState::kPlainVector + static_cast<std::uint8_t>(type));
    // What a plain lane tween adds: scaledDt at time scale 1, as the full update works it out.
    const double plainDt = static_cast<double>(scaledDt * 1.0f);
    // start + change * k for every component of a lane tween that is not a float.
    auto setVector = [](const LaneState& h, const LaneValues& v, float k) {
        float value[4];
        for (int c = 0; c < 4; ++c) value[c] = v.start[c] + v.change[c] * k;
        h.set(value);
    };
    for (size_t i = 0; i < n; ++i) {
        LaneState& h = lanes[i];
        if (h.lane == plainFloat || h.lane == plainVector) {
            // Nothing but the step: no time scale, yoyo, link or callback to look at.
            const double to = h.fullPosition + plainDt;
            if (to < h.limit) {
                h.fullPosition = to;
                const float t = static_cast<float>((to - h.loopStart) * h.invDuration);
                const float eased =
                    EaseFunctions::EvaluateFast(h.ease, t, entries[i].overshoot, entries[i].period);
                if (h.lane == plainFloat) {
                    const float value = h.start + h.change * (eased + h.offset);
                    h.set(&value);
                } else {
                    setVector(h, values[i], eased + h.offset);
                }
                continue;
            }
            entries[i].tween->LeaveLane();
        } else if (h.lane == LaneState::kGeneral) {
            const ActiveEntry& e = entries[i];
            if (e.updateType != type) continue;
            if (e.hasLink && e.link.expired()) {
                e.tween->KillSilently();
                continue;
            }
            const float dt = (e.independent ? unscaledDt : scaledDt) * e.timeScale;
            const double to = h.fullPosition + static_cast<double>(dt);
            if (to < h.limit) {
                // The step the full update would take inside a loop, and nothing else happens.
                h.fullPosition = to;
                float t = static_cast<float>((to - h.loopStart) * h.invDuration);
                if (e.flip) t = 1 - t;
                const float eased = h.ease == EEase::Custom ? e.tween->EaseAt(t)
                                                            : EaseFunctions::EvaluateFast(
                                                                  h.ease, t, e.overshoot, e.period);
                if (values[i].vector) {
                    setVector(h, values[i], eased + h.offset);
                } else {
                    const float value = h.start + h.change * (eased + h.offset);
                    h.set(&value);
                }
                if (e.hasOnUpdate && !e.tween->_killed) e.tween->_extras->onUpdate();
                continue;
            }
            e.tween->LeaveLane();
        } else if (h.lane != LaneState::kOffLane) {
            continue;  // a plain lane tween of another update type
        } else if (i + kPrefetchAhead < n &&
                   lanes[i + kPrefetchAhead].lane == LaneState::kOffLane) {
            // Tweens off the lane are scattered over the pool: fetching a few ahead hides most of
            // the memory wait.
            const char* ahead = reinterpret_cast<const char*>(entries[i + kPrefetchAhead].tween);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        Tween* t = entries[i].tween;
        if (t->_killed || t->_parent || t->_updateType != type) continue;
        if (t->LinkExpired()) {
            t->KillSilently();
            continue;
        }
        if (!t->_isPlaying) continue;
        const float dt = (t->_isIndependentUpdate ? unscaledDt : scaledDt) * t->_timeScale;
        t->Advance(dt);
        if (!t->_isSequence) TryEnterLane(i);
    }
    --_iterating;
    Flush();
}

void TweenManager::Flush() {
    if (_iterating > 0) return;
    if (_clearPending) {
        _clearPending = false;
        Clear();
        return;
    }
    if (!_pending.empty()) {
        for (Tween* t : _pending) AddActive(t);
        _pending.clear();
    }
    if (!_needsCompaction) return;
    _needsCompaction = false;
    // One pass without allocation: drops killed tweens and those moved into a sequence (neither
    // is ever in the lane), and tells lane tweens where their entry went.
    size_t kept = 0;
    for (size_t i = 0; i < _active.size(); ++i) {
        const bool inLane = _lane[i].lane != LaneState::kOffLane;
        if (!inLane && (_active[i].tween->_killed || _active[i].tween->_parent)) continue;
        if (kept != i) {
            _active[kept] = std::move(_active[i]);
            _lane[kept] = _lane[i];
            _laneValues[kept] = _laneValues[i];
        }
        if (inLane) _active[kept].tween->_laneSlot = static_cast<int>(kept);
        ++kept;
    }
    _active.resize(kept);
    _lane.resize(kept);
    _laneValues.resize(kept);
    // Dead tweens go back to the pool in the order they died, and the pool hands out the last
    // one first: the next tween made is the one whose lines are most likely still cached.
    for (Tween* t : _dead) {
        // Released now so a recycled object holds no captures of a dead owner.
        t->Release();
        if (t->_isSequence)
            _freeSequences.push_back(static_cast<Sequence*>(t));
        else
            _freeTweeners.push_back(static_cast<Tweener*>(t));
    }
    _dead.clear();
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const ActiveEntry& e : _active)
        if (!e.tween->_killed && !e.tween->_parent) ++count;
    for (const Tween* t : _pending)
        if (!t->_killed && !t->_parent) ++count;
    return count;
}

void TweenManager::Clear() {
    if (_iterating > 0) {
        // Called from a callback: stop everything now, free once the update has unwound.
        for (ActiveEntry& e : _active) e.tween->KillSilently();
        for (Tween* t : _pending) t->KillSilently();
        _clearPending = true;
        return;
    }
    _active.clear();
    _lane.clear();
    _laneValues.clear();
    _pending.clear();
    _dead.clear();
    _freeTweeners.clear();
    _freeSequences.clear();
    _allTweeners.clear();
    _allSequences.clear();
    defaultEase = EEase::OutQuad;
    defaultAutoKill = true;
    defaultOvershoot = EaseFunctions::kDefaultOvershoot;
    defaultPeriod = EaseFunctions::kDefaultPeriod;
    ++_epoch;
}

}  // namespace Platform
