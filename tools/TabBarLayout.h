// Lays the visible tabs of the tool bar out in a centred row at a fixed pitch, so the bar looks
// whole with any number of tabs shown (the first-run tutorial reveals them a few at a time).
// Hidden tabs take no place.
#pragma once

#include "platform/engine/Component.h"

namespace Game {

class TabBarLayout : public Platform::Component {
public:
    float pitch = 154;  // centre-to-centre distance of neighbouring tabs, canvas units

    // Places the active child rectangles now (also done every frame when the set changes).
    void Relayout();

protected:
    void LateUpdate() override;

private:
    unsigned long long _lastMask = ~0ull;  // which children were active at the last layout
};

}  // namespace Game
