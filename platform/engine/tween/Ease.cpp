// The easing formulas. They follow the classic Penner equations in normalised time; the ends
// are returned exactly (0 at t <= 0, 1 at t >= 1) because some curves, the exponential ones in
// particular, never reach them by themselves.
#include "platform/engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace Platform {

// Turns a tween's progress into eased progress, either by interpolating keyframes or by a named
// formula. Curve evaluation relies on the keys being sorted by time, which the constructor ensures
// and the linear factory builds on when it fills in tangents. The named formulas are stateless;
// the bounce and elastic families share a helper each.
EaseCurve::EaseCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep their given order. Two inner keys at 0.5 make a jump:
    // the curve heads for the first and, from 0.5 on, leaves from the second.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

EaseCurve EaseCurve::Linear(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    keys.reserve(points.size());
    for (const auto& [time, value] : points) keys.push_back({time, value, 0, 0});
    EaseCurve curve(std::move(keys));
    auto& k = curve._keys;
    // Slopes are set only now because they need neighbours in sorted order. Writing i + 1 < size,
    // not i < size - 1, keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        float dt = k[i + 1].time - k[i].time;
        // Keys (0, 0) and (0.5, 1) give a slope of 2; keys sharing a time get 0 instead of a
        // division by zero.
        float slope = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0.0f;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return curve;
}

float EaseCurve::Evaluate(float time) const {
    if (_keys.empty()) return time;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The two clamps above leave a time strictly inside the keys' range, so this finds neither the
    // first key nor the end, and next - 1 is valid.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite weights. Tangents are in value per unit of time, hence the dt factors below.
    // Between (0, 0) and (0.5, 1) with slope 2, time 0.25 gives s = 0.5 and 0.125 + 0.5 - 0.125 =
    // 0.5, on the straight line.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {

constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas of equal steepness, each shifted to its own lowest point. The offsets make
// neighbours meet at 1: at t = 2 / 2.75 both sides give 1, as 0.25 + 0.75 and as 0.0625 + 0.9375.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Elastic's phase shift: with an amplitude below 1 the curve would not reach the end value, so
// the amplitude is raised to 1 as the classic formulation does.
void ElasticShape(float& amplitude, float period, float& shift) {
    if (amplitude < 1) {
        amplitude = 1;
        // The same quarter period the other branch gives for amplitude 1, where asin(1) is half
        // pi.
        shift = period / 4;
    } else {
        // Makes the sine -1 / amplitude at t = 0, so OutElastic starts at -1 + 1 = 0. The
        // amplitude is at least 1 here, which keeps asin within its domain.
        shift = period / kTwoPi * std::asin(1 / amplitude);
    }
}

}  // namespace

float EaseFunctions::Evaluate(EEase ease, float t, float overshoot, float period) {
    if (t <= 0) return 0.0f;
    if (t >= 1) return 1.0f;
    switch (ease) {
        case EEase::Unset:
        case EEase::Custom:
        case EEase::Linear:
            return t;
        case EEase::InSine:
            return 1 - std::cos(t * kHalfPi);
        case EEase::OutSine:
            return std::sin(t * kHalfPi);
        case EEase::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case EEase::InQuad:
            return t * t;
        case EEase::OutQuad:
            return -t * (t - 2);
        case EEase::InOutQuad:
            if (t < 0.5f) return 2 * t * t;
            // Maps the second half back onto 0 to 1: t = 0.75 becomes 0.5 and yields 0.875.
            t = 2 * t - 1;
            return -0.5f * (t * (t - 2) - 1);
        case EEase::InCubic:
            return t * t * t;
        case EEase::OutCubic:
            t -= 1;
            return t * t * t + 1;
        case EEase::InOutCubic:
            if (t < 0.5f) return 4 * t * t * t;
            // Maps the second half onto -1 to 0, so the cube rises to 0 at the end: t = 0.75
            // becomes -0.5 and yields 0.9375.
            t = 2 * t - 2;
            return 0.5f * (t * t * t + 2);
        case EEase::InQuart:
            return t * t * t * t;
        case EEase::OutQuart:
            t -= 1;
            return -(t * t * t * t - 1);
        case EEase::InOutQuart:
            if (t < 0.5f) return 8 * t * t * t * t;
            t = 2 * t - 2;
            return -0.5f * (t * t * t * t - 2);
        case EEase::InQuint:
            return t * t * t * t * t;
        case EEase::OutQuint:
            t -= 1;
            return t * t * t * t * t + 1;
        case EEase::InOutQuint:
            if (t < 0.5f) return 16 * t * t * t * t * t;
            t = 2 * t - 2;
            return 0.5f * (t * t * t * t * t + 2);
        case EEase::InExpo:
            return std::pow(2.0f, 10 * (t - 1));
        case EEase::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case EEase::InOutExpo:
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
        case EEase::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case EEase::OutCirc:
            t -= 1;
            return std::sqrt(1 - t * t);
        case EEase::InOutCirc:
            if (t < 0.5f) return -0.5f * (std::sqrt(1 - 4 * t * t) - 1);
            t = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case EEase::InElastic: {
            float p = period > 0 ? period : 0.3f;
            // For the elastic eases the overshoot parameter serves as the amplitude.
            float a = overshoot, s = 0;
            ElasticShape(a, p, s);
            t -= 1;
            return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
        }
        case EEase::OutElastic: {
            float p = period > 0 ? period : 0.3f;
            float a = overshoot, s = 0;
            ElasticShape(a, p, s);
            return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
        }
        case EEase::InOutElastic: {
            float p = period > 0 ? period : 0.3f * 1.5f;
            float a = overshoot, s = 0;
            ElasticShape(a, p, s);
            // Time now runs from -1 to 1, and its sign picks the growing or the fading half.
            t = 2 * t - 1;
            if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
            return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
        }
        case EEase::InBack:
            // With a positive overshoot this dips below 0 first: overshoot 1 at t = 0.25 gives
            // 0.0625 * -0.5 = -0.03125.
            return t * t * ((overshoot + 1) * t - overshoot);
        case EEase::OutBack:
            t -= 1;
            return t * t * ((overshoot + 1) * t + overshoot) + 1;
        case EEase::InOutBack: {
            float s = overshoot * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        }
        case EEase::InBounce:
            return 1 - OutBounce(1 - t);
        case EEase::OutBounce:
            return OutBounce(t);
        case EEase::InOutBounce:
            // Each half is a bounce at double speed and half height: t = 0.25 gives (1 - 0.765625)
            // / 2, about 0.117.
            if (t < 0.5f) return (1 - OutBounce(1 - 2 * t)) * 0.5f;
            return OutBounce(2 * t - 1) * 0.5f + 0.5f;
    }
    // Reached only for an ease value without a case above, which is then treated as linear.
    return t;
}

}  // namespace Platform
