// What a particle emitter makes: when and how many particles are born (a rate per second and
// timed bursts over a looping or one-shot duration), where (a point, a circle or a cone), how they
// start (lifetime, speed, size, turn, colour, each a range picked at random per particle) and how
// they change over their life (gravity, drag, a colour gradient and a size curve).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/screen/Sprite.h"

namespace Platform {

// A value picked uniformly between min and max for each particle.
struct ParticleRange {
    float min = 0, max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float both) : min(both), max(both) {}
    constexpr ParticleRange(float min_, float max_) : min(min_), max(max_) {}
};

// Colour keys over normalised life 0..1, linearly blended (empty: white all along).
struct ParticleGradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;
    Color Evaluate(float t) const;
};

// Multiplier keys over normalised life 0..1, linearly blended (empty: 1 all along).
struct ParticleCurve {
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys;
    float Evaluate(float t) const;
};

// `count` particles at `time` seconds into each cycle of the emitter, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

// Stable values.
enum class EParticleShape : std::uint8_t { Point = 0, Circle = 1, Cone = 2 };
enum class EParticleSpace : std::uint8_t { Local = 0, World = 1 };

struct ParticleSettings {
    // Timing: one cycle of `duration` seconds, repeated while `looping`; emission starts
    // `startDelay` seconds after Play.
    float duration = 1;
    bool looping = true;
    float startDelay = 0;
    bool playOnAwake = true;
    // On unscaled time (ignoring the time scale).
    bool unscaledTime = false;
    int maxParticles = 1000;

    // Emission.
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    // Birth.
    EParticleShape shape = EParticleShape::Point;
    float radius = 0;  // circle and cone: particles are born within this radius
    // Circle: away from the centre. Cone and point: along `direction` degrees (0 = +x, 90 = up),
    // spread by up to ±`spread` degrees.
    float direction = 90;
    float spread = 0;
    ParticleRange startLifetime{1};
    ParticleRange startSpeed{1};       // world units per second
    ParticleRange startSize{0.2f};     // width in world units (height follows the picture's aspect)
    ParticleRange startRotation{0};    // degrees
    ParticleRange angularVelocity{0};  // degrees per second
    Color startColor = Color::White();
    // Extra colour variety: each particle's start colour is blended towards a random one of
    // these by a random amount (empty: all start with startColor).
    std::vector<Color> startColorChoices;

    // Over life.
    float gravity = 0;  // world units per second squared, downwards (negative lifts)
    float drag = 0;     // fraction of speed lost per second
    ParticleGradient colorOverLifetime;  // multiplies the start colour
    ParticleCurve sizeOverLifetime;      // multiplies the start size

    // Where particles live once born: Local moves them with the emitter's node, World leaves them
    // where they were born.
    EParticleSpace space = EParticleSpace::World;
    // Sizes, speeds, the birth radius and gravity are in the emitter node's units: multiplied by
    // its world scale (x) at each birth, so an emitter inside a scaled template scales with it.
    bool scaleWithNode = false;

    // The picture each particle shows (a soft dot when none).
    SpritePtr sprite;
};

}  // namespace Platform
