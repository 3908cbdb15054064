// One cake of the home screen's grid: its button, its picture and catalogue id, and the part the
// grid's attention wave scales. A press calls the grid's handler with the id.
#pragma once

#include <functional>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/screen/Sprite.h"

namespace Platform {
class Button;
class Image;
class Node;
}  // namespace Platform

namespace Game {

class HomeItem : public Platform::Component {
public:
    Platform::Ref<Platform::Button> button;
    Platform::Ref<Platform::Image> imgIcon;
    int id = 0;
    Platform::Node* container = nullptr;
    std::function<void(int)> onclick;

    void Construct(int value) { id = value; }
    void SetID(int value) { id = value; }
    int ID() const { return id; }
    void SetOnclick(std::function<void(int)> callback) { onclick = std::move(callback); }
    Platform::Node* Container() const { return container; }
    // Sets the picture and the image's width and height.
    void SetImage(Platform::SpritePtr picture, Platform::Vector2 size);
    // Bound to `button`.
    void Click();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game
