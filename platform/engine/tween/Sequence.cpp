// Sequence playback. Each update walks the playhead from its previous to its new position one
// loop at a time and moves every child whose span the walk touches (in order going forward, in
// reverse order going back, so overlapping children leave the right value behind). Restart loops
// put the children back to their start silently before the next pass.
#include "platform/engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/tween/TweenManager.h"

namespace Platform {

namespace {
// The tolerance DoGoto uses in Tween.cpp. Apply splits the previous position into loop and offset
// by the same rule, so the two constants must stay equal or a boundary could land in different
// loops.
constexpr double kSnap = 1e-6;
}

// Startup sorts the items once, so nothing may be added after it. A killed sequence refuses too,
// but without a log line.
bool Sequence::Locked() const {
    if (_startupDone) {
        TweenManager::Warn("Sequence: cannot add to a sequence that has already started");
        return true;
    }
    if (_killed) return true;
    return false;
}

bool Sequence::CanAdd(const Tween* tween) const {
    if (Locked()) return false;
    if (!tween || tween->_killed) {
        TweenManager::Warn("Sequence: cannot add a null or killed tween");
        return false;
    }
    if (tween == this || tween->_parent || tween->_startupDone) {
        TweenManager::Warn(
            "Sequence: a tween can be added once, before it starts, to one sequence");
        return false;
    }
    // A tween with a parent was refused above, so the only ancestor that can match here is the
    // outermost sequence. Nesting it would turn the chain of parents into a ring.
    for (const Sequence* p = _parent; p; p = p->_parent) {
        if (p == tween) {
            TweenManager::Warn("Sequence: cannot nest a sequence inside itself");
            return false;
        }
    }
    return true;
}

Sequence* Sequence::Insert(float atPosition, Tween* tween) {
    if (!CanAdd(tween)) return this;
    double at = atPosition > 0 ? atPosition : 0;
    // Remembers the position before the delay is added. Insert(1, t) with a delay of 0.5 and a
    // duration of 2 makes an item from 1.5 to 3.5, yet a following Join starts at 1.
    _lastInsert = at;
    tween->_parent = this;
    TweenManager::Get().NoteNested();
    tween->_isPlaying = false;
    tween->_autoKill = false;
    // An endless child would have an infinite end, and _duration would become infinite with it.
    if (tween->_loops < 0) {
        TweenManager::Warn("Sequence: infinite loops are not allowed in nested tweens; set to 1");
        tween->_loops = 1;
    }
    // The delay of a nested tween is a gap in the timeline before it.
    at += tween->_delay;
    tween->_delay = 0;
    tween->_elapsedDelay = 0;
    tween->_delayComplete = true;
    Item item;
    item.start = at;
    item.end = at + tween->FullDuration();
    item.tween = tween;
    _items.push_back(std::move(item));
    _duration = std::max(_duration, _items.back().end);
    return this;
}

Sequence* Sequence::Append(Tween* tween) {
    return Insert(static_cast<float>(_duration), tween);
}

Sequence* Sequence::Join(Tween* tween) {
    return Insert(static_cast<float>(_lastInsert), tween);
}

Sequence* Sequence::Prepend(Tween* tween) {
    if (!CanAdd(tween)) return this;
    // Read before Insert, which sets the delay to 0. A delay of 0.5 and two loops of 1 s push the
    // existing items back by 2.5.
    const double span = tween->_delay + tween->FullDuration();
    Shift(span);
    Insert(0, tween);
    // Keep it first so that it is moved before the content it pushed forward.
    std::rotate(_items.begin(), _items.end() - 1, _items.end());
    _lastInsert = 0;
    return this;
}

// An interval is not stored as an item; the timeline just gets longer. The old end becomes the
// last insert position, so Join starts together with the interval.
Sequence* Sequence::AppendInterval(float interval) {
    if (Locked()) return this;
    _lastInsert = _duration;
    if (interval > 0) _duration += interval;
    return this;
}

Sequence* Sequence::PrependInterval(float interval) {
    if (Locked()) return this;
    if (interval > 0) Shift(interval);
    _lastInsert = 0;
    return this;
}

Sequence* Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (Locked()) return this;
    Item item;
    item.start = item.end = atPosition > 0 ? atPosition : 0;
    item.callback = std::move(callback);
    _lastInsert = item.start;
    _duration = std::max(_duration, item.start);
    _items.push_back(std::move(item));
    return this;
}

Sequence* Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallback(static_cast<float>(_duration), std::move(callback));
}

// Takes no time, so nothing is shifted. Moved to the front, it runs before the other items at 0
// when playing forward and after them when playing back.
Sequence* Sequence::PrependCallback(TweenCallback callback) {
    if (Locked()) return this;
    InsertCallback(0, std::move(callback));
    std::rotate(_items.begin(), _items.end() - 1, _items.end());
    return this;
}

void Sequence::Shift(double by) {
    for (Item& item : _items) {
        item.start += by;
        item.end += by;
    }
    _duration += by;
}

// Stable, so that items with equal starts keep their order in the list; Prepend and
// PrependCallback rely on this when they rotate theirs to the front.
void Sequence::Recompute() {
    std::stable_sort(_items.begin(), _items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

bool Sequence::Startup() {
    Recompute();
    return true;
}

// Applies the sequence's own ease to the time inside a loop. With InQuad and a duration of 4,
// position 2 becomes 0.5 * 0.5 * 4 = 1. Back curves can return times outside 0..duration, which
// ApplyRange limits for each child.
double Sequence::EasedTime(double loopPos) const {
    if (_ease == EEase::Linear || _duration <= 0) return loopPos;
    return static_cast<double>(EaseAt(static_cast<float>(loopPos / _duration))) * _duration;
}

void Sequence::MoveChild(Tween* child, double local, bool forward, EMove move) {
    // A child whose object is gone is left alone rather than written to.
    if (child->_killed || child->LinkExpired()) return;
    // A zero-length child has no time inside it, so DoGoto only asks whether the target is above 0
    // (its end) or not (its start).
    const double to = child->_duration <= 0 ? (forward ? 1.0 : 0.0) : local;
    child->DoGoto(to, move);
}

// The range leaves out from and takes in to unless inclusive is set, so a callback on a shared
// boundary fires once: 0.9 to 1.0 fires one at 1.0, and 1.0 to 1.1 does not fire it again.
void Sequence::ApplyRange(double from, double to, bool forward, bool inclusive, EMove move) {
    const bool fire = move == EMove::Update;
    if (forward) {
        for (size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (!item.tween) {
                bool inRange =
                    (item.start > from || (inclusive && item.start == from)) && item.start <= to;
                if (fire && inRange && item.callback) {
                    item.callback();
                    if (_killed) return;
                }
                continue;
            }
            if (to < item.start) continue;
            if (from > item.end || (from == item.end && !inclusive)) continue;
            // Limiting the time to the item's end completes a child even when one step jumps over
            // it: for an item from 1 to 2, a move from 0.5 to 3 gives local time 1.
            MoveChild(item.tween, std::min(to, item.end) - item.start, true, move);
            if (_killed) return;
        }
    } else {
        for (size_t i = _items.size(); i-- > 0;) {
            Item& item = _items[i];
            if (!item.tween) {
                bool inRange =
                    (item.start < from || (inclusive && item.start == from)) && item.start >= to;
                if (fire && inRange && item.callback) {
                    item.callback();
                    if (_killed) return;
                }
                continue;
            }
            if (to > item.end) continue;
            if (from < item.start || (from == item.start && !inclusive)) continue;
            MoveChild(item.tween, std::max(to, item.start) - item.start, false, move);
            if (_killed) return;
        }
    }
}

void Sequence::Apply(double prevFull, EMove move) {
    const bool first = !_appliedOnce;
    _appliedOnce = true;
    const double d = _duration;
    if (d <= 0) {
        // Everything sits at time 0: run it once towards whichever end the sequence reached.
        if (first || _isComplete != _zeroAtEnd) {
            _zeroAtEnd = _isComplete;
            if (_isComplete)
                ApplyRange(0, 0, true, true, move);
            else if (!first)
                ApplyRange(0, 0, false, true, move);
        }
        return;
    }

    int pl;
    double pp;
    // The end counts as position d of the last loop, as DoGoto stores it. With a duration of 2 and
    // 3 loops, 6 is loop 2 at 2, not loop 3 at 0.
    if (_loops >= 0 && prevFull >= FullDuration()) {
        pl = _loops - 1;
        pp = d;
    } else {
        double l = std::floor(prevFull / d);
        pp = prevFull - l * d;
        if (pp > d - kSnap && (_loops < 0 || l + 1 < _loops)) {
            l += 1;
            pp = 0;
        }
        pl = static_cast<int>(l);
    }
    const int nl = _loopIndex;
    const double np = _position;
    const bool yoyo = _loopType == ELoopType::Yoyo;

    if (_fullPosition >= prevFull) {
        // One pass per loop touched. With a duration of 2, a move from 1.5 to 4.5 covers 1.5 to 2,
        // then 0 to 2, then 0 to 0.5.
        for (int loop = pl; loop <= nl; ++loop) {
            const bool entering = loop != pl;
            const double a = entering ? 0 : pp;
            const double b = loop == nl ? np : d;
            // Restart loops begin again from the children's start values.
            if (entering && !yoyo) ApplyRange(d, 0, false, true, EMove::Silent);
            if (_killed) return;
            // Odd Yoyo loops run the timeline backwards: with a duration of 2, position 0.5
            // becomes 1.5. Mirroring comes before the ease, so the way back retraces the same
            // curve.
            const bool reversed = yoyo && (loop & 1);
            // A Yoyo loop starts where the previous one turned, so items there have been reached
            // already and are not included again.
            const bool inclusive = (entering && !yoyo) || (first && loop == pl);
            ApplyRange(EasedTime(reversed ? d - a : a), EasedTime(reversed ? d - b : b), !reversed,
                       inclusive, move);
            if (_killed) return;
        }
    } else {
        for (int loop = pl; loop >= nl; --loop) {
            const bool entering = loop != pl;
            const double a = entering ? d : pp;
            const double b = loop == nl ? np : 0;
            // The pass before left the children at their start values; they must be at their end
            // values before an earlier Restart loop is played back.
            if (entering && !yoyo) ApplyRange(0, d, true, true, EMove::Silent);
            if (_killed) return;
            const bool reversed = yoyo && (loop & 1);
            const bool inclusive = entering && !yoyo;
            ApplyRange(EasedTime(reversed ? d - a : a), EasedTime(reversed ? d - b : b), reversed,
                       inclusive, move);
            if (_killed) return;
        }
    }
}

void Sequence::KillChildren(bool silently) {
    for (Item& item : _items) {
        Tween* child = item.tween;
        if (!child || child->_killed) continue;
        // Kill ignores a tween that has a parent, so the link is cut first.
        child->_parent = nullptr;
        if (silently)
            child->KillSilently();
        else
            child->Kill();
    }
}

void Sequence::Init(EEase defaultEase, float overshoot, float period, bool autoKill) {
    Tween::Init(defaultEase, overshoot, period, autoKill);
    _lastInsert = 0;
    _appliedOnce = false;
    _zeroAtEnd = false;
}

void Sequence::Release() {
    Tween::Release();
    _items.clear();  // the callbacks' captures go now
}

}  // namespace Platform
