// One background as the background list shows it: its catalogue id, its picture, whether it may
// be used and how it is obtained. A plain value, copied into each cell. Unlike a topping, the
// unlock flag is the field itself: the list marks every background as unlocked.
#pragma once

#include "data/EBuyType.h"
#include "platform/engine/screen/Sprite.h"

namespace Game {

class BackgroundSCData {
public:
    BackgroundSCData() = default;
    BackgroundSCData(int id, Platform::SpritePtr icon, bool isUnlock)
        : id(id), isUnlock(isUnlock), icon(std::move(icon)) {}

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    const Platform::SpritePtr& Icon() const { return icon; }
    void SetIcon(Platform::SpritePtr value) { icon = std::move(value); }
    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool value) { isUnlock = value; }
    EBuyType BuyType() const { return buyType; }
    void SetBuyType(EBuyType value) { buyType = value; }

    int id = 0;
    bool isUnlock = false;
    EBuyType buyType = EBuyType::Free;
    Platform::SpritePtr icon;
};

}  // namespace Game
