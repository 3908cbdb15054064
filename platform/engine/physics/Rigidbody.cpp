// 3D bodies, stepped like the 2D ones by one fixed-step hook on the running engine.
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/Node.h"
#include "platform/engine/physics/SteppedBodies.h"

namespace Platform {

namespace {
// Moves 3D bodies by velocity, with one gravity shared by all of them. A body is in SteppedBodies
// while enabled; AddForce changes its velocity at once or saves up acceleration, which Step uses
// and clears.
Vector3 g_gravity{0, -9.81f, 0};
}  // namespace

Rigidbody::~Rigidbody() {
    SteppedBodies<Rigidbody>::Remove(*this);
}

void Rigidbody::OnEnable() {
    SteppedBodies<Rigidbody>::Add(*this);
}

void Rigidbody::OnDisable() {
    SteppedBodies<Rigidbody>::Remove(*this);
    // Forces still waiting are dropped, but the velocity is kept for when the body is enabled
    // again.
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
            // With mass 2, a force of 10 adds 5 to the acceleration, or 0.1 to the velocity over
            // 0.02 s.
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
    SteppedBodies<Rigidbody>::StepAll(dt);
}

void Rigidbody::Step(float dt) {
    Vector3 acceleration = _pendingAcceleration;
    // Cleared before the kinematic check, so forces cannot pile up and act when the body stops
    // being kinematic.
    _pendingAcceleration = {};
    if (_isKinematic) return;
    if (_useGravity) acceleration += g_gravity;
    _velocity += acceleration * dt;
    GetNode().SetPosition(GetNode().Position() + _velocity * dt);
}

}  // namespace Platform
