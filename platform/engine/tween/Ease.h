// Easing curves for tweens: the standard Penner set (in, out and in-out of each family), with the
// overshoot of Back and the amplitude and period of Elastic settable, plus custom curves given as a
// function or as keyframes. Every curve maps normalised time 0..1 to progress (0 at 0, 1 at 1).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform {

// Stable values: tweens store them and game data may name them by number.
enum class EEase : std::uint8_t {
    Unset = 0,  // use DOTween::DefaultEase()
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Custom = 32,  // set by SetEase(function) or SetEase(EaseCurve)
};
using Ease = EEase;

// One point of a keyframed curve: Hermite interpolation between neighbours, with the slopes on
// either side of the point given as tangents (value per unit of time).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A keyframed curve, evaluated with cubic Hermite segments; clamped to its first and last key
// outside their times. An empty curve is the identity, so a missing curve still animates.
class EaseCurve {
public:
    EaseCurve() = default;
    explicit EaseCurve(std::vector<Keyframe> keys);
    // Straight segments through (time, value) points: tangents set to each segment's slope.
    static EaseCurve Linear(const std::vector<std::pair<float, float>>& points);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys;  // sorted by time
};

namespace EaseFunctions {
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultPeriod = 0;  // 0 picks 0.3 (0.45 for InOutElastic)

// Progress of the named curve at normalised time t (0..1). overshoot is Back's overshoot or
// Elastic's amplitude; period is Elastic's period as a fraction of the duration (0 = default).
// Unset and Custom evaluate as Linear here: the tween resolves them before calling.
float Evaluate(EEase ease, float t, float overshoot = kDefaultOvershoot,
               float period = kDefaultPeriod);

// The same, with the most used curves inlined for the per-frame path of running tweens.
inline float EvaluateFast(EEase ease, float t, float overshoot, float period) {
    switch (ease) {
        case EEase::Linear:
            return t;
        case EEase::OutQuad:
            return t * (2 - t);
        case EEase::InQuad:
            return t * t;
        default:
            return Evaluate(ease, t, overshoot, period);
    }
}
}  // namespace EaseFunctions

}  // namespace Platform
