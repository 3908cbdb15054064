// Timing and play state shared by tweeners and sequences. Positions are kept in double so that
// long runs of float frame steps still land on loop and end boundaries; a step that comes within
// a microsecond of a boundary is taken as reaching it, so 24 steps of 1/60 s end a 0.4 s tween.
#include "platform/engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/engine/tween/TweenManager.h"

namespace Platform {

namespace {
constexpr double kSnap = 1e-6;

// Extras are emptied each time a tween that used them is recycled; most slots are empty then.
template <class Slot>
void Empty(Slot& slot) {
    if (slot) slot = nullptr;
}
}  // namespace

// ---- Queries

double Tween::FullDuration() const {
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _duration * _loops;
}

// DoGoto takes any positive target as the end of a zero-length tween, so 1 is used where the full
// duration is 0.
double Tween::EndPosition() const {
    return _duration > 0 ? FullDuration() : 1.0;
}

float Tween::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? FullDuration() : _duration);
}

float Tween::Elapsed(bool includeLoops) const {
    return static_cast<float>(includeLoops ? FullPositionNow() : PositionNow());
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    if (_duration <= 0) return _isComplete ? 1.0f : 0.0f;
    if (includeLoops) {
        // An endless tween has no total to divide by, so the fraction is that of the current loop.
        // With a duration of 2 and 3 loops, 1.5 s elapsed is 0.25 with loops and 0.75 without.
        if (_loops < 0) return static_cast<float>(PositionNow() / _duration);
        return static_cast<float>(FullPositionNow() / FullDuration());
    }
    return static_cast<float>(PositionNow() / _duration);
}

float Tween::LoopProgress() const {
    if (_duration <= 0) return _completedLoops > 0 ? 1.0f : 0.0f;
    double pos = _position;
    if (_loopType == ELoopType::Yoyo && (_loopIndex & 1)) pos = _duration - pos;
    return EaseAt(static_cast<float>(pos / _duration));
}

float Tween::EaseAt(float t) const {
    if (_ease == EEase::Custom) {
        // Custom is only set with extras.
        if (_extras->customEase) return _extras->customEase(t);
        return _extras->easeCurve.Evaluate(t);
    }
    return EaseFunctions::EvaluateFast(_ease, t, _overshoot, _period);
}

// While the tween holds a lane slot, its position is read from the manager and not from the field
// here. Elapsed and ElapsedPercentage go through this; methods that move the tween call LeaveLane
// first and then work on the fields.
double Tween::FullPositionNow() const {
    return _laneSlot >= 0 ? TweenManager::Get().LaneFullPosition(_laneSlot) : _fullPosition;
}

double Tween::PositionNow() const {
    return _laneSlot >= 0 ? TweenManager::Get().LanePosition(_laneSlot) : _position;
}

void Tween::LeaveLaneNow() {
    TweenManager::Get().LeaveLane(this);
}

// ---- Setters

void Tween::DoSetEase(EEase ease, float overshoot, float period) {
    LeaveLane();
    _ease = ease == EEase::Unset ? TweenManager::Get().defaultEase : ease;
    // EaseAt uses the extras without checking them, so Custom is accepted only when a function or
    // keys are already stored there. Store them before choosing Custom, or the ease becomes
    // Linear.
    if (_ease == EEase::Custom &&
        (!_hasExtras || (!_extras->customEase && _extras->easeCurve.Empty())))
        _ease = EEase::Linear;
    _overshoot = overshoot;
    _period = period;
}

void Tween::DoSetLoops(int loops, ELoopType loopType) {
    LeaveLane();
    if (_startupDone || _parent) {
        TweenManager::Warn("SetLoops ignored: the tween has already started or is nested");
        return;
    }
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = loopType;
}

// Refused for a nested tween because Sequence::Insert has already turned its delay into a gap.
void Tween::DoSetDelay(float delay) {
    LeaveLane();
    if (_startupDone || _parent) {
        TweenManager::Warn("SetDelay ignored: the tween has already started or is nested");
        return;
    }
    _delay = delay > 0 ? delay : 0;
    _elapsedDelay = 0;
    _delayComplete = _delay <= 0;
}

void Tween::DoSetUpdate(EUpdateType type, bool isIndependentUpdate) {
    LeaveLane();
    _updateType = type;
    _isIndependentUpdate = isIndependentUpdate;
}

// ---- Moving

bool Tween::DoStartup() {
    if (_startupDone) return true;
    if (LinkExpired()) {
        KillSilently();
        return false;
    }
    _startupDone = true;
    _invDuration = _duration > 0 ? 1.0 / _duration : 0.0;
    if (_duration <= 0 && _loops < 0) _loops = 1;  // an endless loop of nothing would never end
    if (!Startup()) {
        KillSilently();
        return false;
    }
    return true;
}

void Tween::Advance(float dt) {
    LeaveLane();
    // Playing backwards skips the delay. Going forward, a delay of 0.1 with 0.09 elapsed and a
    // step of 0.03 leaves 0.02 to play in this frame.
    if (!_delayComplete) {
        if (!_isBackwards) {
            _elapsedDelay += dt;
            if (_elapsedDelay < _delay - kSnap) return;
            // The part of the frame left over after the delay goes into the tween at once.
            dt = _elapsedDelay > _delay ? _elapsedDelay - _delay : 0.0f;
            _elapsedDelay = _delay;
        }
        _delayComplete = true;
    }
    if (!DoStartup()) return;
    if (!_hasExtras && !_isBackwards && !_isComplete && _duration > 0) {
        // The common step: forward inside the current loop with no callbacks to fire. Only the
        // position and the value change, as DoGoto would work them out.
        const double to = _fullPosition + static_cast<double>(dt);
        // Loop ends are left to DoGoto, which counts loops, snaps and completes. With a duration
        // of 0.4 and one loop, a step to 0.38 is handled here and one to 0.4 is not. A step of
        // zero also goes through DoGoto.
        const double loopStart = static_cast<double>(_completedLoops) * _duration;
        if (to > _fullPosition && to >= loopStart && to < loopStart + _duration - kSnap) {
            _playedOnce = true;
            const double prevFull = _fullPosition;
            _fullPosition = to;
            _position = to - loopStart;
            Apply(prevFull, EMove::Update);
            return;
        }
    }
    // For a zero-length tween the target is only a direction: DoGoto takes above 0 as the end and
    // the rest as the start.
    double to;
    if (_duration <= 0)
        to = _isBackwards ? -1.0 : 1.0;
    else
        to = _fullPosition + (_isBackwards ? -static_cast<double>(dt) : static_cast<double>(dt));
    DoGoto(to, EMove::Update);
}

// Moves the tween to a full position counted over all loops. The fields are set first, then Apply
// writes the result, then the callbacks fire; Apply and the callbacks may kill the tween, hence
// the early returns. A Goto move leaves out onStart, onPlay, onUpdate and onStepComplete, and a
// Silent move fires none of the tween's callbacks.
void Tween::DoGoto(double to, EMove move) {
    LeaveLane();
    if (_killed || !DoStartup()) return;
    if (!_playedOnce && move == EMove::Update) {
        _playedOnce = true;
        if (!Fire(&TweenExtras::onStart) || !Fire(&TweenExtras::onPlay)) return;
    }

    const double prevFull = _fullPosition;
    const int prevCompletedLoops = _completedLoops;
    const bool wasComplete = _isComplete;
    const bool wasAtStart = prevFull <= 0 && prevCompletedLoops == 0 && !wasComplete;
    const bool wasPlaying = _isPlaying;
    const bool finite = _loops >= 0;

    if (_duration <= 0) {
        // Nothing to interpolate: the tween is either at its start or at its end.
        bool atEnd = to > 0;
        _fullPosition = 0;
        _position = 0;
        _completedLoops = atEnd ? (finite ? _loops : 1) : 0;
        _loopIndex = atEnd ? _completedLoops - 1 : 0;
        _isComplete = atEnd;
    } else {
        const double full = FullDuration();
        // Snapping works only in the direction of travel, so a tiny step away from a boundary is
        // not pulled back onto it.
        if (to < 0 || (to < prevFull && to < kSnap)) to = 0;
        if (finite && (to > full || (to > prevFull && to > full - kSnap))) to = full;
        _fullPosition = to;
        if (finite && to >= full) {
            _completedLoops = _loops;
            // The index stays on the last loop, with the position at its end rather than at 0. A
            // Yoyo tween of two loops is thus mirrored to 0 and finishes on its start value.
            _loopIndex = _loops - 1;
            _position = _duration;
            _isComplete = true;
        } else {
            double loops = std::floor(to / _duration);
            double pos = to - loops * _duration;
            // Float dust just under a loop boundary belongs to the next loop (never past the last).
            if (pos > _duration - kSnap && (!finite || loops + 1 < _loops)) {
                loops += 1;
                pos = 0;
            }
            _completedLoops = static_cast<int>(loops);
            _loopIndex = _completedLoops;
            _position = pos;
            _isComplete = false;
        }
    }

    // Apply is given only the old position and reads the new one from the fields, so all of them
    // must be set by now.
    Apply(prevFull, move);
    if (_killed) return;

    const bool atStart = _fullPosition <= 0 && _completedLoops == 0 && !_isComplete;
    // A tween stops by itself at the end it was playing towards.
    if (_isPlaying) {
        if (!_isBackwards && _isComplete) _isPlaying = false;
        if (_isBackwards && atStart) _isPlaying = false;
    }
    if (move == EMove::Silent) return;

    if (move == EMove::Update && !Fire(&TweenExtras::onUpdate)) return;
    if (atStart && !wasAtStart && !Fire(&TweenExtras::onRewind)) return;
    if (move == EMove::Update) {
        // One call per loop boundary crossed, in either direction. A step from 0.4 to 1.2 with a
        // duration of 0.5 makes two.
        int steps = std::abs(_completedLoops - prevCompletedLoops);
        for (int i = 0; i < steps; ++i)
            if (!Fire(&TweenExtras::onStepComplete)) return;
    }
    const bool justCompleted = _isComplete && !wasComplete;
    if (justCompleted && !Fire(&TweenExtras::onComplete)) return;
    if (wasPlaying && !_isPlaying && !(justCompleted && _autoKill) && !Fire(&TweenExtras::onPause))
        return;
    // A nested tween is left to its sequence, which may move it again in a later loop or going
    // back.
    if (justCompleted && _autoKill && !_parent) Kill();
}

// ---- Control

void Tween::Play() {
    LeaveLane();
    if (_killed || _parent || _isPlaying) return;
    // A tween already at the end it would play towards stays stopped; a finished one needs
    // Restart, Rewind or Goto, or backwards play.
    const bool hasRoom =
        _isBackwards ? (_fullPosition > 0 || _completedLoops > 0 || _isComplete) : !_isComplete;
    if (!hasRoom) return;
    _isPlaying = true;
    // The first onPlay comes from DoGoto together with onStart, so it is fired here only when
    // resuming.
    if (_playedOnce && _delayComplete) Fire(&TweenExtras::onPlay);
}

void Tween::Pause() {
    LeaveLane();
    if (_killed || _parent || !_isPlaying) return;
    _isPlaying = false;
    Fire(&TweenExtras::onPause);
}

void Tween::TogglePause() {
    LeaveLane();
    if (_killed || _parent) return;
    if (_isPlaying)
        Pause();
    else
        Play();
}

void Tween::PlayForward() {
    LeaveLane();
    if (_killed || _parent) return;
    _isBackwards = false;
    Play();
}

void Tween::PlayBackwards() {
    LeaveLane();
    if (_killed || _parent) return;
    _isBackwards = true;
    Play();
}

void Tween::SmoothRewind() {
    PlayBackwards();
}

void Tween::Restart(bool includeDelay, float changeDelayTo) {
    LeaveLane();
    if (_killed || _parent) return;
    _isBackwards = false;
    if (changeDelayTo >= 0) _delay = changeDelayTo;
    if (includeDelay) {
        _elapsedDelay = 0;
        _delayComplete = _delay <= 0;
    } else {
        _elapsedDelay = _delay;
        _delayComplete = true;
    }
    const bool wasPlaying = _isPlaying;
    // A silent move, so restarting does not fire onRewind. A tween that has not started yet has
    // nothing to put back.
    if (_startupDone) DoGoto(0, EMove::Silent);
    if (_killed) return;
    _isPlaying = true;
    if (!wasPlaying && _playedOnce && _delayComplete) Fire(&TweenExtras::onPlay);
}

void Tween::Rewind(bool includeDelay) {
    LeaveLane();
    if (_killed || _parent) return;
    const bool wasPlaying = _isPlaying;
    // Cleared before DoGoto so that it does not report the pause as well; onPause is fired once,
    // below.
    _isPlaying = false;
    if (includeDelay) {
        _elapsedDelay = 0;
        _delayComplete = _delay <= 0;
    }
    if (_fullPosition > 0 || _completedLoops > 0 || _isComplete || !_startupDone)
        DoGoto(0, EMove::Goto);
    if (!_killed && wasPlaying) Fire(&TweenExtras::onPause);
}

void Tween::Complete() {
    LeaveLane();
    if (_killed || _parent) return;
    if (_loops < 0) {
        TweenManager::Warn("Complete ignored: a tween with infinite loops has no end");
        return;
    }
    _delayComplete = true;
    _elapsedDelay = _delay;
    DoGoto(EndPosition(), EMove::Goto);
}

void Tween::Goto(float to, bool andPlay) {
    LeaveLane();
    if (_killed || _parent) return;
    const bool wasPlaying = _isPlaying;
    _delayComplete = true;
    _elapsedDelay = _delay;
    double target = to < 0 ? 0.0 : static_cast<double>(to);
    if (_duration <= 0) target = to > 0 ? 1.0 : 0.0;
    // Set before the move, because DoGoto clears it again if the target is the end being played
    // towards. Targets past the end are brought back to it there.
    _isPlaying = andPlay;
    DoGoto(target, EMove::Goto);
    if (!_killed && wasPlaying && !andPlay) Fire(&TweenExtras::onPause);
}

void Tween::Kill(bool complete) {
    LeaveLane();
    if (_killed) return;
    if (_parent) {
        TweenManager::Warn("Kill ignored: a nested tween is controlled by its sequence");
        return;
    }
    if (complete && _loops >= 0 && !_isComplete) {
        const bool autoKill = _autoKill;
        _autoKill = false;  // kill below, once, whatever the auto-kill setting
        Complete();
        _autoKill = autoKill;
        if (_killed) return;
    }
    // Marked dead before the children and onKill, so a Kill made from a callback returns at once.
    // The children go first, and onKill comes last.
    _killed = true;
    _isPlaying = false;
    ++_generation;
    TweenManager::Get().NoteKilled(this);
    KillChildren(false);
    Fire(&TweenExtras::onKill);
}

// Used when a start fails. Unlike Kill it has no parent check and fires no onKill, for the
// children either.
void Tween::KillSilently() {
    LeaveLane();
    if (_killed) return;
    _killed = true;
    _isPlaying = false;
    ++_generation;
    TweenManager::Get().NoteKilled(this);
    KillChildren(true);
}

// The extras are emptied but stay allocated for reuse. _hasExtras, not the pointer, therefore
// tells whether they count.
void Tween::Release() {
    if (_hasLink) _link.reset();
    _hasLink = false;
    if (_hasExtras) _extras->Clear();
    _hasExtras = false;
    _set = {};
}

bool Tween::LaneLinkExpired() const {
    return TweenManager::Get().LaneLinkExpired(_laneSlot);
}

const std::string& Tween::Id() const {
    static const std::string kNone;
    return _hasExtras ? _extras->id : kNone;
}

// Extras are reused by later tweens, so each field added to them must be reset here or it would
// carry over.
void TweenExtras::Clear() {
    id.clear();
    Empty(customEase);
    if (!easeCurve.Empty()) easeCurve = {};
    for (TweenCallback* slot :
         {&onStart, &onPlay, &onUpdate, &onStepComplete, &onComplete, &onRewind, &onKill, &onPause})
        Empty(*slot);
    Empty(setOwned);
    Empty(getOwned);
    // Only paths fill these.
    if (!waypoints.empty()) waypoints.clear();
    if (!samples.empty()) samples.clear();
    if (!sampleDistances.empty()) sampleDistances.clear();
    pathType = {};
    pathResolution = 10;
}

}  // namespace Platform
