// The two pointer interfaces of the decoration scene. IInputCallback2 is what the world touch
// router (HandleClickItem) gives to the topmost placed item or touch button; IInputCallback is
// what bus listeners implement for OnDown/OnDrag/OnUp, with the pointer in screen pixels
// (bottom-left origin, z = 0). The bus payload of those three events is one Platform::Vector3.
#pragma once

#include "platform/Math.h"

namespace Game {

class IInputCallback2 {
public:
    virtual ~IInputCallback2() = default;
    virtual void OnDown() = 0;
    virtual void OnUp() = 0;
    virtual void OnDrag() = 0;
};

class IInputCallback {
public:
    virtual ~IInputCallback() = default;
    virtual void OnDown(Platform::Vector3 pos) = 0;
    virtual void OnUp(Platform::Vector3 pos) = 0;
    virtual void OnDrag(Platform::Vector3 pos) = 0;
};

}  // namespace Game
