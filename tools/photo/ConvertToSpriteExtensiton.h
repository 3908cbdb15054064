// Turning pixels made in memory (an imported photo) into a picture the renderers draw: the whole
// image, pivot at its centre, 100 pixels to a world unit.
#pragma once

#include <memory>

#include "platform/engine/screen/Sprite.h"
#include "platform/engine/screen/Texture.h"

namespace Game {

class ConvertToSpriteExtensiton {
public:
    static Platform::SpritePtr ConvertToSprite(
        std::shared_ptr<const Platform::PixelImage> texture) {
        if (!texture) return nullptr;
        return Platform::Sprites::FromPixels(std::move(texture), {0.5f, 0.5f}, 100);
    }
};

}  // namespace Game
