// Gradient and curve evaluation: linear between neighbouring keys, held beyond the ends.
#include "platform/engine/particles/ParticleSettings.h"

namespace Platform {

namespace {
// Works out a gradient's colour or a curve's multiplier at a given moment of life. The two ValueOf
// overloads let one template, EvaluateKeys, serve both key types.
Color ValueOf(const ParticleGradient::Key& k) {
    return k.color;
}
float ValueOf(const ParticleCurve::Key& k) {
    return k.value;
}

// Keys must be in rising time order, since the first key at or after t ends the search. With
// values 1 at 0.2 and 0 at 0.6, t = 0.3 gives f = 0.25 and a result of 0.75.
template <class Keys, class Value, class Lerp>
Value EvaluateKeys(const Keys& keys, float t, Value fallback, Lerp lerp) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return ValueOf(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
            return lerp(ValueOf(keys[i - 1]), ValueOf(keys[i]), f);
        }
    }
    return ValueOf(keys.back());
}
}  // namespace

Color ParticleGradient::Evaluate(float t) const {
    return EvaluateKeys(keys, t, Color::White(),
                        [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
}

float ParticleCurve::Evaluate(float t) const {
    return EvaluateKeys(keys, t, 1.0f, [](float a, float b, float f) { return a + (b - a) * f; });
}

}  // namespace Platform
