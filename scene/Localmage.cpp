// A picture-only item of the drawing tool.
#include "scene/Localmage.h"

#include "platform/engine/screen/SpriteRenderer.h"
#include "scene/PoolManager.h"

namespace Game {

void Localmage::SetSprite(Platform::SpritePtr sprite) {
    if (spriteRenderer) spriteRenderer->SetSprite(std::move(sprite));
}

void Localmage::Clear() {
    PoolManager::Despawn(&GetObject());
}

}  // namespace Game
