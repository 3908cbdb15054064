// Items of the decoration tools: a topping (or a background) with its group name, how it is
// obtained and its picture; a candle adds where its flame sits in the candle's own coordinates.
#pragma once

#include <cstdint>
#include <string>

#include "data/EBuyType.h"
#include "data/Picture.h"
#include "platform/Math.h"

namespace Game {

class ToppingData {
public:
    ToppingData() = default;
    ToppingData(std::int32_t id, std::string toppingName, Picture icon)
        : id(id), toppingName(std::move(toppingName)), icon(std::move(icon)) {}

    std::int32_t ID() const { return id; }
    void SetID(std::int32_t value) { id = value; }
    // The group; a group's panel lists the items whose name equals the group's exactly.
    const std::string& ToppingName() const { return toppingName; }
    void SetToppingName(std::string value) { toppingName = std::move(value); }
    EBuyType BuyType() const { return buyType; }
    void SetBuyType(EBuyType value) { buyType = value; }
    const Picture& Icon() const { return icon; }
    void SetIcon(Picture value) { icon = std::move(value); }

    std::int32_t id = 0;
    std::string toppingName;
    EBuyType buyType = EBuyType::Free;
    Picture icon;
};

class CandleData : public ToppingData {
public:
    using ToppingData::ToppingData;

    // The flame's position on the placed candle, in the candle's own coordinates (world units
    // from the candle's pivot at scale 1).
    const Platform::Vector3& LocalFlamePosition() const { return localFlamePosition; }
    void SetLocalFlamePosition(const Platform::Vector3& value) { localFlamePosition = value; }

    Platform::Vector3 localFlamePosition{0, 0, 0};
};

}  // namespace Game
