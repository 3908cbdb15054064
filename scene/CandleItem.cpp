// A placed decorative candle and its flame anchor.
#include "scene/CandleItem.h"

#include "platform/engine/Node.h"
#include "platform/engine/screen/SpriteRenderer.h"

namespace Game {

void CandleItem::Construct(Platform::SpritePtr icon, int sortingOrder) {
    CakeItem::Construct(icon, sortingOrder);
    if (spriteRenderer) spriteRenderer->SetSortingOrder(sortingOrder);
}

void CandleItem::SetFlamePosition(Platform::Vector3 value) {
    if (flame) flame->SetLocalPosition(value);
}

}  // namespace Game
