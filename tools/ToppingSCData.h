// One topping as the topping list shows it: its catalogue id, picture, how it is obtained and
// whether the player's progress records it as unlocked. A plain value, copied into each cell.
#pragma once

#include "data/EBuyType.h"
#include "platform/engine/screen/Sprite.h"

namespace Game {

class ToppingSCData {
public:
    ToppingSCData() = default;
    ToppingSCData(int id, Platform::SpritePtr icon, EBuyType buyType, bool isUnlock)
        : id(id), buyType(buyType), isUnlock(isUnlock), icon(std::move(icon)) {}

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    const Platform::SpritePtr& Icon() const { return icon; }
    void SetIcon(Platform::SpritePtr value) { icon = std::move(value); }
    EBuyType BuyType() const { return buyType; }
    void SetBuyType(EBuyType value) { buyType = value; }
    void SetIsUnlock(bool value) { isUnlock = value; }
    // Free toppings are always usable; the others once their unlock flag is recorded.
    bool IsUnlock() const { return buyType == EBuyType::Free || isUnlock; }

    int id = 0;
    EBuyType buyType = EBuyType::Free;
    bool isUnlock = false;
    Platform::SpritePtr icon;
};

}  // namespace Game
