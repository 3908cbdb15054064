// Pool and active-list bookkeeping. The active list keeps creation order (later tweens of the
// same property win, as callers expect) and is compacted in place, so a steady state of running
// tweens allocates nothing per frame.
#include "platform/engine/tween/TweenManager.h"

#include <algorithm>
#include <cstdio>

namespace Platform {

TweenManager& TweenManager::Get() {
    static TweenManager instance;
    return instance;
}

void TweenManager::Warn(const char* message) {
    std::fprintf(stderr, "[Tween] %s\n", message);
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
        _active.push_back(tween);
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
}

void TweenManager::Update(EUpdateType type, float scaledDt, float unscaledDt) {
    ++_iterating;
    // Tweens made during this loop wait in _pending, so the bound is fixed here.
    const size_t n = _active.size();
    for (size_t i = 0; i < n; ++i) {
        // Tweens are scattered over the pool: fetching a few ahead hides most of the memory wait.
        if (i + kPrefetchAhead < n) {
            const char* ahead = reinterpret_cast<const char*>(_active[i + kPrefetchAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        Tween* t = _active[i];
        if (t->_killed || t->_parent || t->_updateType != type) continue;
        if (t->LinkExpired()) {
            t->KillSilently();
            continue;
        }
        if (!t->_isPlaying) continue;
        const float dt = (t->_isIndependentUpdate ? unscaledDt : scaledDt) * t->_timeScale;
        if (t->_isSequence || !static_cast<Tweener*>(t)->AdvanceInside(dt)) t->Advance(dt);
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
        _active.insert(_active.end(), _pending.begin(), _pending.end());
        _pending.clear();
    }
    if (!_needsCompaction) return;
    _needsCompaction = false;
    // One pass without allocation: drops killed tweens and those moved into a sequence.
    std::erase_if(_active, [](const Tween* t) { return t->_killed || t->_parent; });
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
    for (const Tween* t : _active)
        if (!t->_killed && !t->_parent) ++count;
    for (const Tween* t : _pending)
        if (!t->_killed && !t->_parent) ++count;
    return count;
}

void TweenManager::Clear() {
    if (_iterating > 0) {
        // Called from a callback: stop everything now, free once the update has unwound.
        for (Tween* t : _active) t->KillSilently();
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
