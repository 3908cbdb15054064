// The smoke left by a flame that has been blown out: each time it is shown, soft grey puffs rise
// from the wick, grow and fade away within kDuration, then it hides itself.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class ParticleSystem;
struct ParticleSettings;
}  // namespace Platform

namespace Game {

class SmokePuff : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.SmokePuff";
    static constexpr float kDuration = 1.4f;
    static constexpr float kRise = 1.2f;  // world units, upwards, that the puffs climb

    // Scene data.
    Platform::Ref<Platform::ParticleSystem> puffs;

    // The emitter settings the scene gives `puffs`: the smoke preset, timed to be gone within
    // kDuration and to climb about kRise.
    static Platform::ParticleSettings Settings();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
