// The pool and the active list behind DOTween. Tweens are pooled objects that are never freed
// while the game runs (Clear frees them for tests); killed ones go back to the pool at the end of
// the update that killed them, and tweens made during an update join the active list after it,
// so callbacks may kill or create tweens freely.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/Tweener.h"

namespace Platform {

class TweenManager {
public:
    static TweenManager& Get();

    // A fresh tweener or sequence from the pool, already in the active list (or queued for it).
    Tweener* SpawnTweener();
    Sequence* SpawnSequence();

    void Update(EUpdateType type, float scaledDt, float unscaledDt);
    // Called by Tween::Kill: the object is recycled at the next safe point.
    void NoteKilled(Tween* tween);
    // Called when a tween moves into a sequence: it leaves the active list at the next flush.
    void NoteNested() { _needsCompaction = true; }

    // Runs action on every live top-level tween for which match is true; returns how many.
    template <class Match, class Action>
    int ForEach(Match match, Action action) {
        int count = 0;
        ++_iterating;
        const size_t n = _active.size();
        for (size_t i = 0; i < n; ++i) {
            Tween* t = _active[i];
            if (t->_killed || t->_parent || !match(*t)) continue;
            action(*t);
            ++count;
        }
        --_iterating;
        Flush();
        return count;
    }

    // Kills every tween without callbacks and frees the pools.
    void Clear();
    // Changes on Clear, when pooled objects are freed: handles made before are then invalid.
    std::uint32_t Epoch() const { return _epoch; }
    int ActiveCount() const;
    int PooledCount() const {
        return static_cast<int>(_freeTweeners.size() + _freeSequences.size());
    }
    // Makes sure this many tweeners and sequences exist in the pool (no allocation later).
    void Reserve(int tweeners, int sequences);

    static void Warn(const char* message);

    EEase defaultEase = EEase::OutQuad;
    bool defaultAutoKill = true;
    float defaultOvershoot = EaseFunctions::kDefaultOvershoot;
    float defaultPeriod = EaseFunctions::kDefaultPeriod;

private:
    TweenManager() = default;
    void Track(Tween* tween);
    // At a safe point (no update running): adds queued tweens, drops dead and nested ones from
    // the active list and returns the dead to the pool.
    void Flush();

    std::vector<std::unique_ptr<Tweener>> _allTweeners;
    std::vector<std::unique_ptr<Sequence>> _allSequences;
    std::vector<Tweener*> _freeTweeners;
    std::vector<Sequence*> _freeSequences;
    std::vector<Tween*> _active;
    std::vector<Tween*> _pending;
    std::vector<Tween*> _dead;
    int _iterating = 0;
    bool _clearPending = false;
    bool _needsCompaction = false;
    std::uint32_t _epoch = 1;
};

}  // namespace Platform
