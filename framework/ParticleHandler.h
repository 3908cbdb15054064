// Plays, or switches the emission of, every particle system on its object and its children
// (collected on first use, inactive ones included).
#pragma once

#include <vector>

#include "framework/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace PFramework {

class ParticleHandler : public CachedComponent {
public:
    const std::vector<Platform::Ref<Platform::ParticleSystem>>& Particles();
    void SetEmission(bool enabled);
    void Play();

private:
    bool _collected = false;
    std::vector<Platform::Ref<Platform::ParticleSystem>> _particles;
};

}  // namespace PFramework
