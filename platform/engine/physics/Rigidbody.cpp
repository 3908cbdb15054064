// 3D bodies, stepped like the 2D ones by one fixed-step hook on the running engine.
#include "platform/engine/physics/Rigidbody.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

namespace Platform {

namespace {
std::vector<Rigidbody*>& Bodies() {
    static std::vector<Rigidbody*> bodies;
    return bodies;
}
Vector3 g_gravity{0, -9.81f, 0};
int g_stepKey;
}  // namespace

Rigidbody::~Rigidbody() {
    std::erase(Bodies(), this);
}

void Rigidbody::OnEnable() {
    auto& bodies = Bodies();
    if (std::find(bodies.begin(), bodies.end(), this) == bodies.end()) bodies.push_back(this);
    if (Engine* engine = Engine::TryCurrent())
        engine->AddPhaseHookOnce(&g_stepKey, EFramePhase::FixedStep,
                                 [](float dt, float) { StepAll(dt); });
}

void Rigidbody::OnDisable() {
    std::erase(Bodies(), this);
    _pendingAcceleration = {};
}

Vector3 Rigidbody::Gravity() {
    return g_gravity;
}

void Rigidbody::SetGravity(Vector3 gravity) {
    g_gravity = gravity;
}

void Rigidbody::AddForce(Vector3 force, EForceMode mode) {
    switch (mode) {
        case EForceMode::Force:
            _pendingAcceleration += force / _mass;
            break;
        case EForceMode::Acceleration:
            _pendingAcceleration += force;
            break;
        case EForceMode::Impulse:
            _velocity += force / _mass;
            break;
        case EForceMode::VelocityChange:
            _velocity += force;
            break;
    }
}

void Rigidbody::StepAll(float dt) {
    std::vector<Rigidbody*> bodies = Bodies();
    for (Rigidbody* body : bodies)
        if (std::find(Bodies().begin(), Bodies().end(), body) != Bodies().end()) body->Step(dt);
}

void Rigidbody::Step(float dt) {
    Vector3 acceleration = _pendingAcceleration;
    _pendingAcceleration = {};
    if (_isKinematic) return;
    if (_useGravity) acceleration += g_gravity;
    _velocity += acceleration * dt;
    GetNode().SetPosition(GetNode().Position() + _velocity * dt);
}

}  // namespace Platform
