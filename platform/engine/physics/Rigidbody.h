// A 3D physics body without collisions: each fixed step it adds the world gravity (when it uses
// gravity) and the accelerations and forces it was given to its velocity, and moves its node by
// that velocity. A kinematic body is moved only by its owner.
#pragma once

#include <cstdint>

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace Platform {

template <class Body>
class SteppedBodies;

enum class EForceMode : std::uint8_t {
    Force = 0,           // mass-weighted, over the step
    Acceleration = 1,    // over the step, whatever the mass
    Impulse = 2,         // mass-weighted, at once
    VelocityChange = 3,  // at once, whatever the mass
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }
    float Mass() const { return _mass; }
    void SetMass(float mass) { _mass = mass > 1e-6f ? mass : 1e-6f; }
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 v) { _velocity = v; }

    // Applied at the next physics step (step-long modes) or at once (the others).
    void AddForce(Vector3 force, EForceMode mode = EForceMode::Force);

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    static void StepAll(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SteppedBodies<Rigidbody>;
    void Step(float dt);

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1;
    Vector3 _velocity;
    Vector3 _pendingAcceleration;
};

}  // namespace Platform
