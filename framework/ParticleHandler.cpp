// Particle handler.
#include "framework/ParticleHandler.h"

#include "platform/engine/SceneObject.h"

namespace PFramework {

// Both switches walk one list, which the first call to Particles fills and later calls reuse, so a
// system added to the object afterwards is not in it.
const std::vector<Platform::Ref<Platform::ParticleSystem>>& ParticleHandler::Particles() {
    if (!_collected) {
        _collected = true;
        std::vector<Platform::ParticleSystem*> found;
        CacheObject().GetComponentsInChildren<Platform::ParticleSystem>(found, true);
        for (auto* p : found) _particles.emplace_back(p);
    }
    return _particles;
}

void ParticleHandler::SetEmission(bool enabled) {
    // An entry whose reference has gone empty is skipped.
    for (auto& p : Particles())
        if (p) p->SetEmission(enabled);
}

void ParticleHandler::Play() {
    for (auto& p : Particles())
        if (p) p->Play();
}

}  // namespace PFramework
