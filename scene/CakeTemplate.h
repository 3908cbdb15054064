// The component on the root of every cake template: the anchor points the tools place things at
// (the straight and curved text, the two age-number candles). Set by the template's builder.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Game {

class CakeTemplate : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.CakeTemplate";

    // Template data: nodes inside the same template, so they live exactly as long as it does.
    Platform::Node* linerTextPoint = nullptr;
    Platform::Node* curveTextPoint = nullptr;
    std::vector<Platform::Node*> candlePointList;

    // World positions; the template's own position when a point is missing.
    Platform::Vector3 LinerTextPoint() const;
    Platform::Vector3 CurveTextPoint() const;
    const std::vector<Platform::Node*>& CandlePointList() const { return candlePointList; }
};

}  // namespace Game
