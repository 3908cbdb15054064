// Debug lines in the world: each is drawn over the world by every camera until its time is up
// (a line of no duration shows for the frame it was added in). For development only; the game
// never depends on them.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace Platform {

class DebugLines {
public:
    struct Line {
        Vector3 from, to;
        Color color;
        double until;  // unscaled time after which it is dropped
    };
    static constexpr float kWidthPixels = 2;

    static void Add(Vector3 from, Vector3 to, Color color, float duration);
    // The lines still due, after dropping those whose time is up.
    static const std::vector<Line>& Live();
    static void Clear();
};

}  // namespace Platform
