// A picture named by its path under the asset folder ("art/toppings/g0_01.png"). Catalogue
// records keep the name; the sprite is loaded on first use (Sprites::Load reads each picture
// once and shares it), so reading the catalogue never touches pixels. An empty path is "no
// picture".
#pragma once

#include <string>

#include "platform/engine/screen/Sprite.h"

namespace Game {

class Picture {
public:
    Picture() = default;
    explicit Picture(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    bool IsNone() const { return _path.empty(); }
    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const Picture& other) const { return _path == other._path; }

    // The sprite, loaded on first use; nullptr for no picture. A file that has gone missing
    // gives the platform's visible placeholder (and a log line).
    Platform::SpritePtr Sprite() const {
        return _path.empty() ? nullptr : Platform::Sprites::Load(_path);
    }

private:
    std::string _path;
};

}  // namespace Game
