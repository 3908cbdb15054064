// Pool and active-list bookkeeping. The active list keeps creation order (later tweens of the
// same property win, as callers expect) and is compacted in place, so a steady state of running
// tweens allocates nothing per frame. The lane steps running float tweens exactly as the full
// update would inside a loop, and hands every other frame (start, loop end, end) back to it.
#include "platform/engine/tween/TweenManager.h"

#include <algorithm>
#include <cstdio>

namespace Platform {

TweenManager& TweenManager::Get() {
    static TweenManager instance;
    return instance;
}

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
        _active.emplace_back().tween = tween;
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
    t->Reset();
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
    s->Reset();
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
    _pending.reserve(_active.capacity());
    _dead.reserve(_active.capacity());
}

void TweenManager::NoteKilled(Tween* tween) {
    _dead.push_back(tween);
    _needsCompaction = true;
}

namespace {
constexpr size_t kPrefetchAhead = 16;
constexpr double kSnap = 1e-6;  // as Tween's: within it of the loop end the full update decides

}  // namespace

void TweenManager::TryEnterLane(ActiveEntry& e, size_t slot) {
    Tween* t = e.tween;
    if (t->_isSequence || !t->_fastFloat || t->_killed || t->_parent || !t->_isPlaying ||
        !t->_delayComplete || !t->_playedOnce || t->_isBackwards || t->_isComplete)
        return;
    e.fullPosition = t->_fullPosition;
    e.loopStart = static_cast<double>(t->_completedLoops) * t->_duration;
    e.limit = e.loopStart + t->_duration - kSnap;
    e.invDuration = t->_invDuration;
    e.set = t->_floatSet;
    e.start = t->_floatStart;
    e.change = t->_floatChange;
    e.flip = t->_loopType == ELoopType::Yoyo && (t->_loopIndex & 1);
    e.offset = t->_loopType == ELoopType::Incremental ? static_cast<float>(t->_loopIndex) : 0.0f;
    e.timeScale = t->_timeScale;
    e.overshoot = t->_overshoot;
    e.period = t->_period;
    e.ease = t->_ease;
    e.updateType = t->_updateType;
    e.independent = t->_isIndependentUpdate;
    e.hasOnUpdate = t->_hasOnUpdate;
    e.hasLink = t->_hasLink;
    const bool plain = e.timeScale == 1 && !e.independent && !e.hasOnUpdate && !e.hasLink &&
                       !e.flip && e.ease != EEase::Custom;
    e.lane = plain ? static_cast<std::uint8_t>(ActiveEntry::kPlain +
                                               static_cast<std::uint8_t>(e.updateType))
                   : ActiveEntry::kGeneral;
    t->_laneSlot = static_cast<int>(slot);
}

void TweenManager::LeaveLane(Tween* tween) {
    ActiveEntry& e = _active[static_cast<size_t>(tween->_laneSlot)];
    tween->_fullPosition = e.fullPosition;
    tween->_position = e.fullPosition - e.loopStart;
    tween->_laneSlot = -1;
    e.lane = ActiveEntry::kOffLane;
}

void TweenManager::Update(EUpdateType type, float scaledDt, float unscaledDt) {
    ++_iterating;
    // Tweens made during this loop wait in _pending, so the list neither grows nor moves here.
    const size_t n = _active.size();
    ActiveEntry* entries = _active.data();
    const std::uint8_t plainLane =
        static_cast<std::uint8_t>(ActiveEntry::kPlain + static_cast<std::uint8_t>(type));
    // What a plain lane tween adds: scaledDt at time scale 1, as the full update works it out.
    const double plainDt = static_cast<double>(scaledDt * 1.0f);
    for (size_t i = 0; i < n; ++i) {
        ActiveEntry& e = entries[i];
        if (e.lane == plainLane) {
            // Nothing but the step: no time scale, yoyo, link or callback to look at.
            const double to = e.fullPosition + plainDt;
            if (to < e.limit) {
                e.fullPosition = to;
                const float t = static_cast<float>((to - e.loopStart) * e.invDuration);
                const float eased = EaseFunctions::EvaluateFast(e.ease, t, e.overshoot, e.period);
                e.set(e.start + e.change * (eased + e.offset));
                continue;
            }
            e.tween->LeaveLane();
        } else if (e.lane >= ActiveEntry::kGeneral) {
            if (e.updateType != type) continue;
            if (e.hasLink && e.tween->LinkExpired()) {
                e.tween->KillSilently();
                continue;
            }
            const float dt = (e.independent ? unscaledDt : scaledDt) * e.timeScale;
            const double to = e.fullPosition + static_cast<double>(dt);
            if (to < e.limit) {
                // The step the full update would take inside a loop, and nothing else happens.
                e.fullPosition = to;
                float t = static_cast<float>((to - e.loopStart) * e.invDuration);
                if (e.flip) t = 1 - t;
                const float eased = e.ease == EEase::Custom ? e.tween->EaseAt(t)
                                                            : EaseFunctions::EvaluateFast(
                                                                  e.ease, t, e.overshoot, e.period);
                e.set(e.start + e.change * (eased + e.offset));
                if (e.hasOnUpdate && !e.tween->_killed) e.tween->_onUpdate();
                continue;
            }
            e.tween->LeaveLane();
        } else if (e.lane != ActiveEntry::kOffLane) {
            continue;  // a plain lane tween of another update type
        } else if (i + kPrefetchAhead < n &&
                   entries[i + kPrefetchAhead].lane == ActiveEntry::kOffLane) {
            // Tweens off the lane are scattered over the pool: fetching a few ahead hides most of
            // the memory wait.
            const char* ahead = reinterpret_cast<const char*>(entries[i + kPrefetchAhead].tween);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        Tween* t = e.tween;
        if (t->_killed || t->_parent || t->_updateType != type) continue;
        if (t->LinkExpired()) {
            t->KillSilently();
            continue;
        }
        if (!t->_isPlaying) continue;
        const float dt = (t->_isIndependentUpdate ? unscaledDt : scaledDt) * t->_timeScale;
        t->Advance(dt);
        if (!t->_isSequence) TryEnterLane(e, i);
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
        for (Tween* t : _pending) _active.emplace_back().tween = t;
        _pending.clear();
    }
    if (!_needsCompaction) return;
    _needsCompaction = false;
    // One pass without allocation: drops killed tweens and those moved into a sequence (neither
    // is ever in the lane), and tells lane tweens where their entry went.
    size_t kept = 0;
    for (size_t i = 0; i < _active.size(); ++i) {
        const ActiveEntry& e = _active[i];
        if (e.lane == ActiveEntry::kOffLane && (e.tween->_killed || e.tween->_parent)) continue;
        if (kept != i) _active[kept] = e;
        if (_active[kept].lane != ActiveEntry::kOffLane)
            _active[kept].tween->_laneSlot = static_cast<int>(kept);
        ++kept;
    }
    _active.resize(kept);
    for (Tween* t : _dead) {
        // Reset now so a recycled object holds no captures of a dead owner.
        t->Reset();
        t->_killed = true;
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
