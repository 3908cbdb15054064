// Showing the smoke starts a fresh puff; a timer hides it once every puff has faded (a timer, not
// the emitter's end, so that hiding never happens from inside the emitter's own update). Hiding it
// (or the flame relighting) clears what is left.
#include "scene/SmokePuff.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/particles/ParticlePresets.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace Game {

Platform::ParticleSettings SmokePuff::Settings() {
    Platform::ParticleSettings s = Platform::ParticlePresets::Smoke();
    // Born over the first 0.35 s and living at most 1.05 s: all gone by kDuration. At about
    // 1 unit per second slowing with drag and lifted a little, they climb about kRise.
    s.duration = 0.35f;
    s.startLifetime = {0.8f, 1.05f};
    s.startSpeed = {1.0f, 1.5f};
    s.drag = 0.6f;
    s.gravity = -0.6f;
    s.rateOverTime = 40;
    s.startSize = {0.45f, 0.65f};
    // In the units of the smoke's node, which the age flames give a scale of 1.1 and the
    // decorative candles' flames their own: the numbers above are for the age flames.
    s.scaleWithNode = true;
    const float ageFlameScale = 1.1f;
    s.startSize = {s.startSize.min / ageFlameScale, s.startSize.max / ageFlameScale};
    s.startSpeed = {s.startSpeed.min / ageFlameScale, s.startSpeed.max / ageFlameScale};
    s.radius /= ageFlameScale;
    s.gravity /= ageFlameScale;
    return s;
}

void SmokePuff::OnEnable() {
    if (Platform::ParticleSystem* p = puffs.Get()) {
        p->Stop(true);
        p->Play();
    }
    Platform::SceneObject* self = &GetObject();
    Invoke([self] { self->SetActive(false); }, kDuration);
}

void SmokePuff::OnDisable() {
    if (Platform::ParticleSystem* p = puffs.Get()) p->Stop(true);
}

}  // namespace Game
