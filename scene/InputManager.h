// Turns the primary pointer (a touch or the left mouse button) into the bus events OnDown, OnDrag
// and OnUp, each with the pointer's screen position (Platform::Vector3: pixels, bottom-left
// origin, z = 0). The press frame sends OnDown then OnDrag, held frames OnDrag, the release frame
// OnUp.
#pragma once

#include "platform/engine/Component.h"

namespace Game {

class InputManager : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.InputManager";

    bool downing = false;

protected:
    void Update() override;
};

}  // namespace Game
