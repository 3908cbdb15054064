// Value tweens: start values are read when the tween starts (after its delay), the change is
// worked out once, and every update writes start + change * eased progress through the setter.
// Rotations in Fast mode take the shortest way round per axis; paths move by distance travelled.
#include "platform/engine/tween/Tweener.h"

#include <algorithm>

#include "platform/engine/tween/TweenManager.h"

namespace Platform {

namespace {

// Works on all four components whatever the kind, since Pack leaves the unused ones at zero.
TweenValue Add(const TweenValue& a, const TweenValue& b) {
    TweenValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] + b.v[i];
    return out;
}

TweenValue Sub(const TweenValue& a, const TweenValue& b) {
    TweenValue out;
    for (int i = 0; i < 4; ++i) out.v[i] = a.v[i] - b.v[i];
    return out;
}

// Drops the fourth component, which positions do not use.
Vector3 ToVector3(const TweenValue& v) {
    return {v.v[0], v.v[1], v.v[2]};
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend. The slope at p1 is (p2 - p0) /
// 2, which the previous segment shares at its end, so segments join without a kink.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

// Without a getter this yields zeros, which look like a real value, so callers test HasGetter()
// first.
TweenValue Tweener::ReadValue() const {
    return _get ? _get() : TweenValue{};
}

void Tweener::WriteValue(const TweenValue& value) {
    if (_set) _set(value.v);
}

// Shared gate for both From forms; a refusal warns and leaves the tween as it was.
bool Tweener::CanTakeFrom(ETweenValue kind) const {
    if (_startupDone || _parent) {
        TweenManager::Warn("From ignored: the tween has already started or is nested");
        return false;
    }
    if (_kind == ETweenValue::Path) {
        TweenManager::Warn("From ignored: paths cannot be played from their end");
        return false;
    }
    // Rotations accept a Vector3 because Euler angles arrive in that type; KindOf never yields
    // Rotation.
    bool sameKind =
        kind == _kind || (kind == ETweenValue::Vector3 && _kind == ETweenValue::Rotation);
    if (!sameKind) {
        TweenManager::Warn("From ignored: the value type does not match the tween");
        return false;
    }
    return true;
}

// Swaps the roles of the two values. With the target at 2 and an end value of 10, it jumps to 10
// and runs back to 2; relative, it jumps to 12.
Tweener* Tweener::From(bool isRelative) {
    if (!CanTakeFrom(_kind == ETweenValue::Rotation ? ETweenValue::Vector3 : _kind)) return this;
    if (!HasGetter()) {
        TweenManager::Warn("From ignored: a virtual tween has no current value to return to");
        return this;
    }
    // Must be read before WriteValue below moves the target, or the value to return to is lost.
    TweenValue current = ReadValue();
    TweenValue from = (isRelative || _isRelative) ? Add(current, _end) : _end;
    _start = from;
    _end = current;
    _startSet = true;
    _isFrom = true;
    // The offset is already part of the start value, so the flag is cleared.
    _isRelative = false;
    WriteValue(from);
    return this;
}

// The caller has already passed CanTakeFrom.
void Tweener::DoFrom(const TweenValue& from, bool setImmediately, bool isRelative) {
    TweenValue start = from;
    if (isRelative) {
        if (!HasGetter()) {
            TweenManager::Warn("relative From ignored: a virtual tween has no current value");
            return;
        }
        start = Add(ReadValue(), from);
    }
    _start = start;
    _startSet = true;
    // Makes Startup take the end value as absolute, even if SetRelative was called.
    _isFrom = true;
    if (setImmediately) WriteValue(start);
}

Tweener* Tweener::SetRelative(bool isRelative) {
    if (_startupDone || _parent) {
        TweenManager::Warn("SetRelative ignored: the tween has already started or is nested");
        return this;
    }
    // Only noted here; Startup adds the offset once the start value is known.
    _isRelative = isRelative;
    return this;
}

// Settles start, end and change in that order, as each depends on the one before. Returns false
// when there is no start value to be had.
bool Tweener::Startup() {
    if (!_startSet) {
        if (!HasGetter()) {
            TweenManager::Warn("tween has neither a getter nor a start value; killed");
            return false;
        }
        _start = ReadValue();
    }
    if (_kind == ETweenValue::Path) {
        BuildPath();
        // Path positions come from the samples, so no change is needed.
        _change = {};
        return true;
    }
    // A start of 2 with an offset of 3 ends at 5.
    if (_isRelative && !_isFrom) _end = Add(_start, _end);
    _change = Sub(_end, _start);
    if (_kind == ETweenValue::Rotation && _rotateMode == ERotateMode::Fast) {
        // From 350 to 10 the change is +20, not -340, so the tween finishes at 370 while _end
        // stays 10. That is why Apply does not write _end for rotations.
        for (int i = 0; i < 3; ++i) _change.v[i] = Mathf::DeltaAngle(_start.v[i], _end.v[i]);
    }
    // Inside a loop every kind but paths is start + change * progress, which the lane computes.
    _laneReady = _duration > 0 && static_cast<bool>(_set);
    return true;
}

void Tweener::Apply(double /*prevFull*/, EMove /*move*/) {
    const float progress = LoopProgress();
    // Incremental loops carry on from where the previous loop ended.
    const float offset = (_loopType == ELoopType::Incremental) ? static_cast<float>(_loopIndex) : 0;
    TweenValue value;
    if (_kind == ETweenValue::Path) {
        Vector3 p = PathPoint(progress);
        const std::vector<Vector3>& samples = _extras->samples;
        // Shifts the path by its whole start-to-end displacement for each finished loop.
        if (offset != 0 && !samples.empty()) p += (samples.back() - samples.front()) * offset;
        value = {{p.x, p.y, p.z, 0}};
    } else {
        // With start 0, change 10 and loop index 2, a progress of 0.5 gives k = 2.5 and the value
        // 25.
        const float k = progress + offset;
        for (int i = 0; i < 4; ++i) value.v[i] = _start.v[i] + _change.v[i] * k;
        // The end value exactly, not start + change * 1 with its rounding.
        if (progress == 1.0f && offset == 0 && _kind != ETweenValue::Rotation) value = _end;
    }
    WriteValue(value);
}

// Turns the waypoints into sample points with the distance travelled up to each. A start equal to
// the first waypoint is not inserted, which avoids a segment of no length.
void Tweener::BuildPath() {
    TweenExtras& path = Extras();
    std::vector<Vector3>& waypoints = path.waypoints;
    std::vector<Vector3>& samples = path.samples;
    std::vector<float>& distances = path.sampleDistances;
    samples.clear();
    distances.clear();
    const Vector3 start = ToVector3(_start);
    // The path begins where the target is when the tween starts.
    if (waypoints.empty() || !(waypoints.front() == start))
        waypoints.insert(waypoints.begin(), start);
    const size_t n = waypoints.size();
    if (path.pathType == EPathType::Linear || n < 3) {
        samples = waypoints;
    } else {
        // At least one sample per segment, or the inner waypoints would be skipped.
        const int resolution = std::max(1, path.pathResolution);
        for (size_t i = 0; i + 1 < n; ++i) {
            // The first and last segments lack an outer neighbour, so the end waypoint is used
            // twice.
            Vector3 p0 = waypoints[i == 0 ? 0 : i - 1];
            Vector3 p1 = waypoints[i];
            Vector3 p2 = waypoints[i + 1];
            Vector3 p3 = waypoints[i + 2 < n ? i + 2 : n - 1];
            // Stops short of t = 1, which is the next segment's t = 0; the last waypoint is added
            // after the loop.
            for (int k = 0; k < resolution; ++k)
                samples.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / resolution));
        }
        samples.push_back(waypoints.back());
    }
    // Running totals, one per sample and never decreasing, as the binary search in PathPoint
    // needs. Segments of length 3 and 4 give 0, 3, 7.
    float total = 0;
    distances.reserve(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i > 0) total += Vector3::Distance(samples[i - 1], samples[i]);
        distances.push_back(total);
    }
}

// Progress outside 0 to 1 is held at the ends, so overshooting eases do not leave the path.
Vector3 Tweener::PathPoint(float progress) const {
    // A path tween always has its extras (BuildPath made them at startup).
    const std::vector<Vector3>& samples = _extras->samples;
    const std::vector<float>& distances = _extras->sampleDistances;
    if (samples.empty()) return ToVector3(_start);
    if (samples.size() == 1 || progress <= 0) return samples.front();
    if (progress >= 1) return samples.back();
    const float total = distances.back();
    // All samples coincide, so there is no distance to divide up.
    if (total <= 0) return samples.back();
    const float distance = progress * total;
    // Finds the first sample beyond the distance. The first entry is 0, so i is at least 1 and i -
    // 1 is valid. For distances 0, 3, 7 and progress 0.5, the distance is 3.5, i is 2 and t is 0.5
    // / 4 = 0.125.
    auto it = std::upper_bound(distances.begin(), distances.end(), distance);
    size_t i = static_cast<size_t>(it - distances.begin());
    if (i >= samples.size()) return samples.back();
    const float d0 = distances[i - 1], d1 = distances[i];
    const float t = d1 > d0 ? (distance - d0) / (d1 - d0) : 1.0f;
    return Vector3::Lerp(samples[i - 1], samples[i], t);
}

}  // namespace Platform
