// The pool and the active list behind DOTween. Tweens are pooled objects that are never freed
// while the game runs (Clear frees them for tests); killed ones go back to the pool at the end of
// the update that killed them, and tweens made during an update join the active list after it,
// so callbacks may kill or create tweens freely. Running tweeners are advanced in the lane:
// a copy of what their frame needs, kept in their entry of the contiguous active list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/Tweener.h"

namespace Platform {

class TweenManager {
public:
    static TweenManager& Get() {
        static TweenManager instance;
        return instance;
    }

    // A fresh tweener or sequence from the pool, already in the active list (or queued for it).
    Tweener* SpawnTweener();
    Sequence* SpawnSequence();

    void Update(EUpdateType type, float scaledDt, float unscaledDt);
    // Called by Tween::Kill: the object is recycled at the next safe point.
    void NoteKilled(Tween* tween) {
        _dead.push_back(tween);
        _needsCompaction = true;
    }
    // Called when a tween moves into a sequence: it leaves the active list at the next flush.
    void NoteNested() { _needsCompaction = true; }

    // Runs action on every live top-level tween for which match is true; returns how many.
    template <class Match, class Action>
    int ForEach(Match match, Action action) {
        int count = 0;
        ++_iterating;
        const size_t n = _active.size();
        for (size_t i = 0; i < n; ++i) {
            Tween* t = _active[i].tween;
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

    // Reports a refused call as "[Tween] message" through the log handler (stderr by default).
    static void Warn(const char* message);
    // Where Warn's lines go; an empty handler restores stderr.
    void SetLogHandler(std::function<void(const std::string&)> handler) {
        _logHandler = std::move(handler);
    }

    // The lane (see ActiveEntry). Tween::LeaveLane copies the position back and takes the tween
    // out; it goes back in after its next full update.
    void LeaveLane(Tween* tween);
    double LaneFullPosition(int slot) const {
        return _lane[static_cast<size_t>(slot)].fullPosition;
    }
    double LanePosition(int slot) const {
        const LaneState& h = _lane[static_cast<size_t>(slot)];
        return h.fullPosition - h.loopStart;
    }
    // A lane tween's link is kept by its entry.
    bool LaneLinkExpired(int slot) const {
        return _active[static_cast<size_t>(slot)].link.expired();
    }

    EEase defaultEase = EEase::OutQuad;
    bool defaultAutoKill = true;
    float defaultOvershoot = EaseFunctions::kDefaultOvershoot;
    float defaultPeriod = EaseFunctions::kDefaultPeriod;

private:
    // One tween of the active list, in parallel arrays. For a running tweener (not a path) playing
    // forward inside a loop ("in the lane") they also hold everything its frame reads, so that
    // frame is a pass over contiguous memory with one call to the setter, without loading the
    // tween object or calling through std::function. The tween itself then holds a stale
    // position (Tween::LeaveLane). LaneState is all that a plain lane frame reads: one line.
    struct alignas(64) LaneState {
        double fullPosition = 0;  // the tween's position while in the lane
        double loopStart = 0;     // start of the current loop, loops included
        double limit = 0;         // a step reaching this goes through the full update
        double invDuration = 0;
        ValueSetter set;
        float start = 0, change = 0;  // a float's; other kinds keep theirs in LaneValues
        float offset = 0;             // incremental loops: the loops already done
        EEase ease = EEase::Linear;
        // kOffLane; kPlainFloat + update type for a float tween at time scale 1 on scaled time
        // with nothing else to do, kPlainVector + update type for such a tween of any other kind;
        // kGeneral for any other lane tween (yoyo, custom ease, link, OnUpdate...).
        std::uint8_t lane = 0;

        static constexpr std::uint8_t kOffLane = 0, kPlainFloat = 1, kPlainVector = 5, kGeneral = 9;
    };
    // Start and change of every component, for lane tweens that are not floats.
    struct LaneValues {
        float start[4] = {0, 0, 0, 0};
        float change[4] = {0, 0, 0, 0};
        bool vector = false;  // not a float: these are the values to use
    };
    struct ActiveEntry {
        Tween* tween = nullptr;
        // What else a lane frame may need.
        float timeScale = 1;
        float overshoot = 0, period = 0;
        EUpdateType updateType = EUpdateType::Normal;
        bool flip = false;  // the backward half of a yoyo loop
        bool independent = false;
        bool hasOnUpdate = false;
        bool hasLink = false;
        // The tween's life link while it is in the lane, so the check reads only the link's
        // control block.
        std::weak_ptr<const void> link;
    };

    TweenManager() = default;
    void Track(Tween* tween);
    // Puts the tweener of this entry into the lane when its state allows it.
    void TryEnterLane(size_t slot);
    void AddActive(Tween* tween) {
        _active.emplace_back().tween = tween;
        _lane.emplace_back();
        _laneValues.emplace_back();
    }
    // At a safe point (no update running): adds queued tweens, drops dead and nested ones from
    // the active list and returns the dead to the pool.
    void Flush();

    std::vector<std::unique_ptr<Tweener>> _allTweeners;
    std::vector<std::unique_ptr<Sequence>> _allSequences;
    std::vector<Tweener*> _freeTweeners;
    std::vector<Sequence*> _freeSequences;
    std::vector<ActiveEntry> _active;
    std::vector<LaneState> _lane;         // beside _active, index for index
    std::vector<LaneValues> _laneValues;  // the same
    std::vector<Tween*> _pending;
    std::vector<Tween*> _dead;
    int _iterating = 0;
    bool _clearPending = false;
    bool _needsCompaction = false;
    std::uint32_t _epoch = 1;
    std::function<void(const std::string&)> _logHandler;
};

}  // namespace Platform
