// The smoke left by a flame that has been blown out: each time it is shown it rises from where it
// stands, grows and fades away over kDuration, then hides itself.
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TweenRef.h"

namespace Platform {
class SpriteRenderer;
}

namespace Game {

class SmokePuff : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.SmokePuff";
    static constexpr float kDuration = 1.4f;
    static constexpr float kRise = 1.2f;  // world units, upwards

    // Scene data.
    Platform::Ref<Platform::SpriteRenderer> spriteRenderer;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Vector3 _home;
    Platform::Vector3 _homeScale{1, 1, 1};
    Platform::TweenRef<> _puff;
};

}  // namespace Game
