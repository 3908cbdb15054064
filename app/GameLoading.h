// The full loader: a bar that grows by width to 940 units and the status line, while it waits
// for the ad SDK to report ready (with no time-out: an SDK that never answers keeps the bar at
// 40 %), restores the rating flag from the saved data, loads the home screen in the background,
// shows the first app-open ad and hands over behind the cover. It always counts the birth-year
// screen as passed and never loads it.
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace Platform {
class RectNode;
}

namespace Game {

class Loading : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.Loading";
    static constexpr float kFullWidth = 940;

    // Scene data: the bar, which grows by width from its left edge.
    Platform::RectNode* barRect = nullptr;
    // The bar's full width (always 940) and its height as laid out.
    Platform::Vector2 rootSize;
    // The three fill durations.
    float firstFill = 1, secondFill = 1, lastFill = 3;

    // Copies the saved rating flag into the per-launch one.
    void CalculateData();
    bool PassAge() const { return passAge; }

protected:
    void Start() override;

private:
    Platform::Routine Run();
    void TweenWidth(float fraction, float duration);
    bool passAge = false;
};

}  // namespace Game
