// Fireworks over the finished cake: when both age flames are blown out (Finish), the shells
// burst one after another above the cake, each in its own colours. They are done before the
// picture is taken a second later, so the picture shows the cake itself.
#pragma once

#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/engine/Ref.h"
#include "scene/EIngameState.h"

namespace Platform {
class ParticleSystem;
}

namespace Game {

class CelebrationFireworks : public MessengerBehaviour {
public:
    static constexpr const char* FullTypeName = "Game.CelebrationFireworks";
    static constexpr float kInterval = 0.18f;  // between two shells, seconds

    // Scene data: one emitter per shell, in bursting order.
    std::vector<Platform::Ref<Platform::ParticleSystem>> shells;

    // Shells burst since the scene started.
    int Bursts() const { return _bursts; }

    void AddListener() override;
    void RemoveListener() override;
    void OnChangeGameState(EIngameState state);

private:
    Platform::Routine Burst();

    int _bursts = 0;
};

}  // namespace Game
