// Particle simulation and drawing. Each step ages and moves the living particles (a dead one is
// replaced by the last, so removal is constant time and the order of drawing does not matter for
// these soft, blended pictures), then emits the step's new ones at the emitter.
#include "platform/engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {
// Turns emitter settings into moving particles, and those into one mesh of quads. Update hands the
// frame time to Simulate, which moves the living particles and then gives the emitting part of the
// step to EmitOver; births there and in Emit go through EmitOne. PopulateWorldMesh changes no
// particle and works out size and colour afresh from age. Drawing needs the sprite that
// SetSettings loads, so Awake, Play and Emit call it when there is none yet.
float Pick(const ParticleRange& r) {
    return r.min == r.max ? r.min : Random::Range(r.min, r.max);
}
}  // namespace

// The parameter is a copy, so callers here can pass _settings itself.
void ParticleSystem::SetSettings(ParticleSettings settings) {
    _settings = std::move(settings);
    // A negative maximum would turn into a huge size_t in the resize and reserve below.
    _settings.maxParticles = std::max(0, _settings.maxParticles);
    // Simulate's cycle loop uses up time in pieces no longer than the duration; at zero a looping
    // emitter would never get through its step.
    _settings.duration = std::max(0.0001f, _settings.duration);
    _sprite = _settings.sprite ? _settings.sprite : Sprites::Load(kDefaultSprite);
    if (static_cast<int>(_particles.size()) > _settings.maxParticles)
        _particles.resize(static_cast<size_t>(_settings.maxParticles));
    _particles.reserve(static_cast<size_t>(_settings.maxParticles));
}

void ParticleSystem::Awake() {
    if (!_sprite) SetSettings(_settings);
    if (_settings.playOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(_settings.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Play() {
    if (!_sprite) SetSettings(_settings);
    // Resuming returns before the resets, so the cycle time, the rate carry and any remaining
    // delay go on from where Pause left them.
    if (_state == EState::Paused) {
        _state = EState::Playing;
        return;
    }
    if (_state == EState::Playing) return;
    _state = EState::Playing;
    _cycleDone = false;
    _cycleTime = 0;
    _rateCarry = 0;
    _delayLeft = std::max(0.0f, _settings.startDelay);
}

void ParticleSystem::Pause() {
    if (_state == EState::Playing) _state = EState::Paused;
}

void ParticleSystem::Stop(bool clear) {
    _state = EState::Stopped;
    if (clear) Clear();
}

bool ParticleSystem::IsAlive() const {
    return !_particles.empty() || (_state != EState::Stopped && (_settings.looping || !_cycleDone));
}

// The node's transform is read once for the whole batch. SetEmission has no effect here, and the
// rate carry is left alone.
void ParticleSystem::Emit(int count) {
    if (!_sprite) SetSettings(_settings);
    const Matrix4x4& toWorld = GetNode().LocalToWorld();
    float angle = GetNode().EulerAngles().z;
    float scale = NodeScale();
    for (int i = 0; i < count; ++i) EmitOne(toWorld, angle, scale);
}

float ParticleSystem::NodeScale() const {
    // The sign is dropped because a mirrored node would otherwise give negative sizes, which
    // PopulateWorldMesh skips, and would reverse speed and gravity.
    return _settings.scaleWithNode ? std::fabs(GetNode().LossyScale().x) : 1.0f;
}

void ParticleSystem::EmitOne(const Matrix4x4& toWorld, float nodeAngle, float nodeScale) {
    if (static_cast<int>(_particles.size()) >= _settings.maxParticles) return;
    const ParticleSettings& s = _settings;
    Vector2 offset;
    float heading = s.direction + (s.spread > 0 ? Random::Range(-s.spread, s.spread) : 0);
    if (s.shape != EParticleShape::Point && s.radius > 0) {
        // Uniform over the disc: the square root keeps the centre from crowding.
        float a = Random::Range(0.0f, 360.0f) * kDeg2Rad;
        // With radius 2, a random value of 0.25 gives r = 1: a quarter of the births for a quarter
        // of the area.
        float r = s.radius * std::sqrt(Random::Value());
        offset = {std::cos(a) * r, std::sin(a) * r};
        // A circle's particles fly out along the angle they were born at, so direction and spread
        // have no say.
        if (s.shape == EParticleShape::Circle) heading = a * kRad2Deg;
    } else if (s.shape == EParticleShape::Circle) {
        // With no radius there is no birth offset to follow, so the heading is random.
        heading = Random::Range(0.0f, 360.0f);
    }
    // In Local space the node's rotation comes in when PopulateWorldMesh maps the position to the
    // world; adding it here as well would turn the path twice.
    if (s.space == EParticleSpace::World) heading += nodeAngle;
    float speed = Pick(s.startSpeed) * nodeScale;
    Particle p;
    p.velocity = {std::cos(heading * kDeg2Rad) * speed, std::sin(heading * kDeg2Rad) * speed};
    p.position =
        s.space == EParticleSpace::World ? Vector2(toWorld.MultiplyPoint(Vector3(offset))) : offset;
    p.age = 0;
    // Keeps age / lifetime from dividing by zero when drawing.
    p.lifetime = std::max(0.0001f, Pick(s.startLifetime));
    p.size = Pick(s.startSize) * nodeScale;
    // Simulate scales gravity by this stored value, so rescaling the node later does not change
    // the fall of particles already born.
    p.scale = nodeScale;
    p.rotation = Pick(s.startRotation);
    p.angularVelocity = Pick(s.angularVelocity);
    p.color = s.startColor;
    if (!s.startColorChoices.empty()) {
        const Color& other = s.startColorChoices[static_cast<size_t>(
            Random::Range(0, static_cast<int>(s.startColorChoices.size())))];
        p.color = Color::Lerp(s.startColor, other, Random::Value());
    }
    _particles.push_back(p);
}

void ParticleSystem::EmitOver(float from, float to, float dt, const Matrix4x4& toWorld,
                              float nodeAngle, float nodeScale) {
    // Returning before the carry grows means that switching emission back on releases no backlog;
    // bursts that fell due meanwhile are lost.
    if (!_emitting) return;
    // The fraction left over is kept for later steps. At 10 per second and steps of 0.016 s each
    // adds 0.16, so the seventh reaches 1.12: one particle is born and 0.12 stays.
    _rateCarry += _settings.rateOverTime * dt;
    int byRate = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(byRate);
    for (int i = 0; i < byRate; ++i) EmitOne(toWorld, nodeAngle, nodeScale);
    for (const ParticleBurst& b : _settings.bursts)
        for (int k = 0; k < std::max(1, b.cycles); ++k) {
            // Time 0, 3 cycles and interval 0.5 give bursts at 0, 0.5 and 1. In a cycle of 1 s the
            // last does not fire, because the window leaves out its end.
            float at = b.time + static_cast<float>(k) * b.interval;
            if (at >= from && at < to)
                for (int i = 0; i < b.count; ++i) EmitOne(toWorld, nodeAngle, nodeScale);
        }
}

void ParticleSystem::Simulate(float dt) {
    // A stopped emitter is let through, since its remaining particles still have to finish their
    // lives.
    if (_state == EState::Paused || dt <= 0) return;
    const ParticleSettings& s = _settings;

    // Drag 2 over 0.1 s keeps 0.8 of the speed. The floor at zero stops a long step from reversing
    // the motion.
    float keep = std::max(0.0f, 1.0f - s.drag * dt);
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put after the swap, because the particle moved in from the end has
            // not been stepped yet.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity.y -= s.gravity * p.scale * dt;
        p.velocity = p.velocity * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }

    // Emission comes after the movement loop, so new particles start at age 0 and first move in
    // the next step.
    if (_state != EState::Playing || _cycleDone) return;
    if (_delayLeft > 0) {
        // With 0.05 s of delay left, a step of 0.08 s leaves 0.03 s for emission.
        _delayLeft -= dt;
        if (_delayLeft > 0) return;
        dt = -_delayLeft;  // what is left of this step after the delay
        _delayLeft = 0;
    }
    const Matrix4x4& toWorld = GetNode().LocalToWorld();
    float nodeAngle = GetNode().EulerAngles().z;
    float nodeScale = NodeScale();
    // A long step may cross several cycle ends; each cycle gets its share.
    while (dt > 0 && !_cycleDone) {
        // At 0.9 s into a looping cycle of 1 s, a step of 0.3 s is split into 0.1 s to finish this
        // cycle and 0.2 s in the next.
        float room = s.duration - _cycleTime;
        float part = std::min(dt, room);
        EmitOver(_cycleTime, _cycleTime + part, part, toWorld, nodeAngle, nodeScale);
        _cycleTime += part;
        dt -= part;
        // The small tolerance ends the cycle even when rounding leaves the sum just short of the
        // duration.
        if (_cycleTime >= s.duration - 1e-6f) {
            if (s.looping) {
                _cycleTime = 0;
            } else {
                _cycleDone = true;
            }
        }
    }
}

void ParticleSystem::PopulateWorldMesh(Mesh& mesh, Rect& bounds) {
    // Returns with both the mesh and the bounds untouched.
    if (_particles.empty() || !_sprite) return;
    mesh.texture = _sprite->texture;
    float aspect = _sprite->pixelWidth > 0
                       ? static_cast<float>(_sprite->pixelHeight) / _sprite->pixelWidth
                       : 1.0f;
    const bool local = _settings.space == EParticleSpace::Local;
    const Matrix4x4& toWorld = GetNode().LocalToWorld();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    static const Vector2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    static const float kCornerX[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
    static const float kCornerY[4] = {-0.5f, 0.5f, 0.5f, -0.5f};
    mesh.vertices.reserve(mesh.vertices.size() + _particles.size() * 4);
    mesh.indices.reserve(mesh.indices.size() + _particles.size() * 6);
    for (const Particle& p : _particles) {
        float t = p.age / p.lifetime;
        float w = p.size * _settings.sizeOverLifetime.Evaluate(t);
        if (w <= 0) continue;
        Color c = p.color * _settings.colorOverLifetime.Evaluate(t);
        if (c.a <= 0) continue;
        // Only the centre goes through the node's transform; the quad's size and rotation come
        // from the particle alone.
        Vector2 centre = local ? Vector2(toWorld.MultiplyPoint(Vector3(p.position))) : p.position;
        float cs = std::cos(p.rotation * kDeg2Rad), sn = std::sin(p.rotation * kDeg2Rad);
        float h = w * aspect;
        // Indices count from the vertices already in the mesh, so quads are added after whatever
        // it holds.
        int base = static_cast<int>(mesh.vertices.size());
        for (int k = 0; k < 4; ++k) {
            float x = kCornerX[k] * w, y = kCornerY[k] * h;
            Vector2 at{centre.x + x * cs - y * sn, centre.y + x * sn + y * cs};
            mesh.vertices.push_back({at, c, kUv[k]});
        }
        for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
        // Half the diagonal is at most about 0.7071 times the longer side, so this covers the quad
        // at any rotation. For 2 by 1 the half diagonal is 1.12 and the reach 1.42.
        float reach = 0.71f * std::max(w, h);
        minX = std::min(minX, centre.x - reach), maxX = std::max(maxX, centre.x + reach);
        minY = std::min(minY, centre.y - reach), maxY = std::max(maxY, centre.y + reach);
    }
    // If every particle was skipped, maxX is still below minX and the caller's bounds stay as they
    // were.
    if (maxX >= minX) bounds = {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace Platform
