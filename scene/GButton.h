// A touch button in the world: the touch router (HandleClickItem) gives it presses, drags and
// releases through IInputCallback2, and it passes each to the callback installed for it. A
// callback that is not installed makes that call do nothing. Its hit area is a BoxCollider2D on
// the same object, on a layer the router considers.
#pragma once

#include "framework/Callback.h"
#include "platform/engine/Component.h"
#include "scene/IInputCallback.h"

namespace Game {

class GButton : public Platform::Component, public IInputCallback2 {
public:
    static constexpr const char* FullTypeName = "Game.GButton";

    Callback<> onDown;
    Callback<> onUp;
    Callback<> onDrag;

    // Installs the three callbacks; an empty one is "none".
    void Construct(Callback<> down, Callback<> up, Callback<> drag);

    void OnDown() override;
    void OnUp() override;
    void OnDrag() override;
};

}  // namespace Game
