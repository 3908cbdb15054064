// One candle as the candle list shows it: a listed topping plus where the candle's flame sits,
// relative to the candle (its own units at scale 1).
#pragma once

#include "platform/Math.h"
#include "tools/ToppingSCData.h"

namespace Game {

class CandleSCData : public ToppingSCData {
public:
    CandleSCData() = default;
    CandleSCData(int id, Platform::SpritePtr icon, EBuyType buyType, bool isUnlock,
                 Platform::Vector3 localFlamePosition)
        : ToppingSCData(id, std::move(icon), buyType, isUnlock),
          localFlamePosition(localFlamePosition) {}

    const Platform::Vector3& LocalFlamePosition() const { return localFlamePosition; }
    void SetLocalFlamePosition(const Platform::Vector3& value) { localFlamePosition = value; }

    Platform::Vector3 localFlamePosition{0, 0, 0};
};

}  // namespace Game
