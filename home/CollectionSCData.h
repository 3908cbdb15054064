// One listed picture of the collection: its position in the screenshot list, its decoded
// picture (none when the file is missing or unreadable) and the list's entry (its path).
#pragma once

#include <string>

#include "platform/engine/screen/Sprite.h"

namespace Game {

class CollectionSCData {
public:
    CollectionSCData() = default;
    CollectionSCData(int id, Platform::SpritePtr sprite, std::string path)
        : id(id), sprite(std::move(sprite)), path(std::move(path)) {}

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    const Platform::SpritePtr& Sprite() const { return sprite; }
    void SetSprite(Platform::SpritePtr value) { sprite = std::move(value); }
    const std::string& Path() const { return path; }
    void SetPath(std::string value) { path = std::move(value); }

private:
    int id = 0;
    Platform::SpritePtr sprite;
    std::string path;
};

}  // namespace Game
