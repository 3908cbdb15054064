// Pieces every development scene starts from: the main camera over a soft pink backdrop, the
// canvas that scales with the screen, and rectangles anchored at one point of their parent.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/Screen.h"

namespace CakeDay {

// The tagged main camera, 10 units back, `orthographicSize` units from its centre to the top.
Platform::Camera& AddMainCamera(float orthographicSize, Platform::Color background);
// A "Canvas" with a 1080×1920 scaler matching width and height equally; returns its rectangle.
Platform::RectNode& AddScaledCanvas();
// A child rectangle anchored at `anchor` of its parent, placed and sized in canvas units.
Platform::RectNode& AddRect(const std::string& name, Platform::Node& parent,
                            Platform::Vector2 anchor, Platform::Vector2 position,
                            Platform::Vector2 size);

}  // namespace CakeDay
