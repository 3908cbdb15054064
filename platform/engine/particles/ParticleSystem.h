// A particle emitter drawn among the sprites: particles are born by rate and by bursts (see
// ParticleSettings), move, turn, fade and shrink over their lifetime, and die. Play starts (or
// resumes) it, Pause freezes it, Stop ends emission and lets the living particles finish (or
// clears them). Storage is made once, for maxParticles, so a running emitter allocates nothing.
#pragma once

#include <vector>

#include "platform/engine/particles/ParticleSettings.h"
#include "platform/engine/screen/WorldDrawable.h"

namespace Platform {

class ParticleSystem : public WorldDrawable {
public:
    static constexpr const char* kDefaultSprite = "art/fx/glow.png";

    const ParticleSettings& Settings() const { return _settings; }
    // Replaces the settings; living particles stay (up to the new maximum).
    void SetSettings(ParticleSettings settings);

    // From stopped: a new first cycle (after the start delay). From paused: carries on.
    void Play();
    void Pause();
    // Ends emission; the living particles finish their lives, or go at once with clear.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Makes `count` particles now, whatever the state (up to the maximum).
    void Emit(int count);
    // Switches emission by rate and bursts; the simulation goes on either way.
    void SetEmission(bool enabled) { _emitting = enabled; }
    bool EmissionEnabled() const { return _emitting; }

    bool IsPlaying() const { return _state == EState::Playing; }
    bool IsPaused() const { return _state == EState::Paused; }
    bool IsStopped() const { return _state == EState::Stopped; }
    // Playing with emission still to come, or any particle alive.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float Time() const { return _cycleTime; }

    // Advances by dt seconds (what each frame does with its delta time; tests and previews call
    // it directly). Does nothing while paused.
    void Simulate(float dt);

    void PopulateWorldMesh(Mesh& mesh, Rect& bounds) override;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class EState { Stopped, Playing, Paused };
    struct Particle {
        Vector2 position;  // world, or local to the node in Local space
        Vector2 velocity;
        float age, lifetime;
        float size, rotation, angularVelocity;
        float scale;  // the node's scale at birth (1 unless scaleWithNode)
        Color color;
    };

    void EmitOne(const Matrix4x4& toWorld, float nodeAngle, float nodeScale);
    // Emission by rate and bursts over [from, to) of one cycle.
    void EmitOver(float from, float to, float dt, const Matrix4x4& toWorld, float nodeAngle,
                  float nodeScale);
    float NodeScale() const;

    ParticleSettings _settings;
    SpritePtr _sprite;
    std::vector<Particle> _particles;
    EState _state = EState::Stopped;
    bool _emitting = true;
    bool _cycleDone = false;  // a one-shot emitter past its duration
    float _delayLeft = 0;
    float _cycleTime = 0;
    float _rateCarry = 0;
};

}  // namespace Platform
