// What a colour swatch shows: the colour's catalogue id, how it is obtained, the colour, whether
// progress records it as unlocked and whether it is the chosen one. A plain value.
#pragma once

#include "data/EBuyType.h"
#include "platform/Math.h"

namespace Game {

class ColorSCData {
public:
    ColorSCData() = default;
    ColorSCData(int id, EBuyType buyType, Platform::Color color, bool isUnlock, bool selected)
        : id(id), buyType(buyType), color(color), isUnlock(isUnlock), selected(selected) {}

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    EBuyType BuyType() const { return buyType; }
    void SetBuyType(EBuyType value) { buyType = value; }
    const Platform::Color& Color() const { return color; }
    void SetColor(const Platform::Color& value) { color = value; }
    bool Selected() const { return selected; }
    void SetSelected(bool value) { selected = value; }
    void SetIsUnlock(bool value) { isUnlock = value; }
    // Free colours are always usable; the others once their unlock flag is recorded.
    bool IsUnlock() const { return buyType == EBuyType::Free || isUnlock; }

    int id = 0;
    EBuyType buyType = EBuyType::Free;
    Platform::Color color{1, 1, 1, 1};
    bool isUnlock = false;
    bool selected = false;
};

}  // namespace Game
