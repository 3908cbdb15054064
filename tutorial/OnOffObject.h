// A button's switch for a group of drawing layers and screen objects: each toggle turns them all
// on or all off together, on first.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"

namespace Game {

class OnOffObject : public Platform::Component {
public:
    std::vector<Platform::Ref<Platform::Canvas>> canvasList;
    std::vector<Platform::Ref<Platform::SceneObject>> objLits;
    bool off = false;

    void Toggle();
};

}  // namespace Game
