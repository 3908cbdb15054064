// The random colour: a point on the sphere from a uniform height and a uniform angle (Archimedes:
// equal heights cut equal areas), on the platform's random source.
#include "framework/ColorExtensions.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Random.h"

namespace PFramework::ColorExtensions {

Color MakeRandomColor(float minClamp, float alpha) {
    float z = Platform::Random::Range(-1.0f, 1.0f);
    float angle = Platform::Random::Range(0.0f, 2 * Platform::kPi);
    float ring = std::sqrt(std::max(0.0f, 1 - z * z));
    float coord[3] = {ring * std::cos(angle), ring * std::sin(angle), z};
    float channel[3];
    for (int i = 0; i < 3; ++i) channel[i] = std::min(1.0f, std::max(minClamp, 3 * coord[i]));
    return {channel[0], channel[1], channel[2], alpha};
}

}  // namespace PFramework::ColorExtensions
