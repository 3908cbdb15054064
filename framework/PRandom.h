// Small random choices on the platform's random source: a weighted coin, a sign, an enum value.
// EnumValue<T> needs `EnumValues(T)` declared beside the enum (found by argument-dependent
// lookup), returning every declared value, e.g. a std::array.
#pragma once

#include <cassert>
#include <iterator>

#include "platform/engine/Random.h"

namespace PFramework {

class PRandom {
public:
    // True when a uniform float in [0, 1] is below `probability`.
    static bool Bool(float probability) { return Platform::Random::Value() < probability; }
    static float SignFloat() { return Platform::Random::Range(0, 2) == 1 ? 1.0f : -1.0f; }
    static int SignInt() { return Platform::Random::Range(0, 2) == 1 ? 1 : -1; }
    template <class T>
    static T EnumValue() {
        const auto& values = EnumValues(T{});
        auto count = static_cast<int>(std::size(values));
        assert(count > 0);
        return *(std::begin(values) + Platform::Random::Range(0, count));
    }
};

}  // namespace PFramework
