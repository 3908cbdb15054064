// Keeps a hint's hand with the control it points at: the hands are drawn on a layer of their
// own above the tools (so no neighbouring control covers them), and this component puts its
// object on the middle of the target every frame, after the layout and the slides, and shows its
// `shown` child only while the target is on screen (a hidden tab hides its hand).
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace Game {

class HintAnchor : public Platform::Component {
public:
    Platform::Ref<Platform::SceneObject> target;
    Platform::Ref<Platform::SceneObject> shown;
    bool followPosition = true;  // off for hands that travel between points of their own

    // Moves and shows or hides at once (also done every frame).
    void Follow();

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
};

}  // namespace Game
