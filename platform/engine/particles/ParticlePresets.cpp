// The presets' numbers were tuned by eye on the decoration scene's camera.
#include "platform/engine/particles/ParticlePresets.h"

#include "platform/engine/SceneObject.h"

namespace Platform {

// Like the other presets here, a one-shot that waits for a Play() call, since looping and
// playOnAwake are both false.
ParticleSettings ParticlePresets::Sparkle() {
    ParticleSettings s;
    s.duration = 0.5f;
    s.looping = false;
    s.playOnAwake = false;
    s.maxParticles = 32;
    s.rateOverTime = 0;
    // The second burst comes at 0.05 s and the longest life is 0.4 s, hence the 0.45 s below. The
    // 12 + 6 = 18 particles fit within maxParticles.
    s.bursts = {{0, 12, 1, 0.01f}, {0.05f, 6, 1, 0.01f}};
    s.shape = EParticleShape::Circle;
    s.radius = 0.4f;
    s.startLifetime = {0.25f, 0.4f};  // all gone by 0.45 s
    s.startSpeed = {3.5f, 7.0f};
    s.startSize = {0.35f, 0.75f};
    s.startRotation = {0, 360};
    s.angularVelocity = {-240, 240};
    s.startColor = Color::FromHex(0xFFF6B0);
    s.startColorChoices = {Color::White(), Color::FromHex(0xFFC4DD), Color::FromHex(0xBDE7FF)};
    s.gravity = 2.0f;
    s.drag = 3.5f;
    s.colorOverLifetime.keys = {{0, Color::White()}, {0.6f, Color::White()}, {1, {1, 1, 1, 0}}};
    s.sizeOverLifetime.keys = {{0, 0.6f}, {0.25f, 1.0f}, {1, 0.3f}};
    s.sprite = Sprites::Load("art/fx/sparkle.png");
    return s;
}

ParticleSettings ParticlePresets::Smoke() {
    ParticleSettings s;
    s.duration = 0.6f;
    s.looping = false;
    s.playOnAwake = false;
    s.maxParticles = 40;
    // About 22 * 0.6 = 13 puffs follow the opening 3, well under the cap of 40; the last can live
    // until 0.6 + 1.2 = 1.8 s.
    s.rateOverTime = 22;
    s.bursts = {{0, 3, 1, 0.01f}};
    s.shape = EParticleShape::Cone;
    s.radius = 0.05f;
    s.direction = 90;
    s.spread = 24;
    s.startLifetime = {0.8f, 1.2f};
    s.startSpeed = {0.5f, 0.9f};
    s.startSize = {0.22f, 0.34f};
    s.startRotation = {0, 360};
    s.angularVelocity = {-60, 60};
    s.startColor = {0.68f, 0.66f, 0.75f, 0.95f};
    s.gravity = -0.25f;  // warm smoke rises a little faster as it goes
    s.drag = 0.9f;
    // Alpha climbs from 0 during the first 12% of a puff's life, so it fades in instead of popping
    // up at full strength.
    s.colorOverLifetime.keys = {{0, {1, 1, 1, 0.0f}}, {0.12f, Color::White()}, {1, {1, 1, 1, 0}}};
    s.sizeOverLifetime.keys = {{0, 0.7f}, {1, 2.4f}};
    s.sprite = Sprites::Load(ParticleSystem::kDefaultSprite);
    return s;
}

ParticleSettings ParticlePresets::Firework(const std::vector<Color>& colors) {
    ParticleSettings s;
    s.duration = 0.2f;
    s.looping = false;
    s.playOnAwake = false;
    s.maxParticles = 96;
    s.rateOverTime = 0;
    // With no steady rate, this burst is the whole effect: 64 particles at once, living up to 1.5
    // s, long past the 0.2 s duration.
    s.bursts = {{0, 64, 1, 0.01f}};
    s.shape = EParticleShape::Circle;
    s.radius = 0.15f;
    s.startLifetime = {0.9f, 1.5f};
    s.startSpeed = {2.5f, 5.0f};
    s.startSize = {0.16f, 0.3f};
    s.gravity = 2.8f;
    s.drag = 1.4f;
    // The empty case must be split off because front() on an empty vector is undefined. A caller's
    // list is passed on whole, its first colour included.
    if (colors.empty()) {
        s.startColor = Color::FromHex(0xFF9EC8);
        s.startColorChoices = {Color::FromHex(0x9ED8FF), Color::FromHex(0xFFE27A),
                               Color::FromHex(0xA6F0C6), Color::FromHex(0xCDB6FF)};
    } else {
        s.startColor = colors.front();
        s.startColorChoices = colors;
    }
    s.colorOverLifetime.keys = {{0, Color::White()}, {0.7f, Color::White()}, {1, {1, 1, 1, 0}}};
    s.sizeOverLifetime.keys = {{0, 1.2f}, {1, 0.35f}};
    s.sprite = Sprites::Load(ParticleSystem::kDefaultSprite);
    return s;
}

// Returns the component just added to the object. With the presets above it comes back stopped, so
// the caller has to start it.
ParticleSystem& ParticlePresets::Add(SceneObject& object, ParticleSettings settings,
                                     int sortingLayer, int sortingOrder) {
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.SetSettings(std::move(settings));
    system.SetSortingLayer(sortingLayer);
    system.SetSortingOrder(sortingOrder);
    // It woke (and may have started with default settings) when it was added: begin afresh.
    system.Stop(true);
    // Reads the flag from the system because settings was moved from above.
    if (system.Settings().playOnAwake) system.Play();
    return system;
}

}  // namespace Platform
