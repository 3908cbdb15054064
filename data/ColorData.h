// One colour of the colour panel: id, colour (opaque white unless set) and how it is obtained.
#pragma once

#include <cstdint>

#include "data/EBuyType.h"
#include "platform/Math.h"

namespace Game {

class ColorData {
public:
    std::int32_t ID() const { return id; }
    void SetID(std::int32_t value) { id = value; }
    const Platform::Color& Color() const { return color; }
    void SetColor(const Platform::Color& value) { color = value; }
    EBuyType BuyType() const { return buyType; }
    void SetBuyType(EBuyType value) { buyType = value; }

    std::int32_t id = 0;
    Platform::Color color{1, 1, 1, 1};
    EBuyType buyType = EBuyType::Free;
};

}  // namespace Game
