// A placed topping: the mask renderer follows the topping's picture.
#include "scene/ToppingItem.h"

#include "platform/engine/screen/SpriteRenderer.h"

namespace Game {

void ToppingItem::Construct(Platform::SpritePtr icon, int sortingOrder) {
    CakeItem::Construct(icon, sortingOrder);
    if (iconMask && icon) iconMask->SetSprite(icon);
}

void ToppingItem::SetMaskActive(bool value) {
    if (iconMask) iconMask->GetObject().SetActive(value);
}

}  // namespace Game
