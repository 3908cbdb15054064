// The first scene of a launch: it sets the log output and keeps the screen awake for the whole
// run, and one second after its first frame adds the loading scene.
#pragma once

#include "platform/engine/Component.h"

namespace Game {

class Idle : public Platform::Component {
public:
    static constexpr float kLoadingDelay = 1.0f;
    // Whether the platform's log output stays on (scene data).
    bool logEnabled = true;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Game
