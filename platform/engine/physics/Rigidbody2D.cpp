// 2D bodies: a registry of enabled bodies stepped by one fixed-step hook on the running engine.
#include "platform/engine/physics/Rigidbody2D.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/physics/SteppedBodies.h"

namespace Platform {

namespace {
// Moves 2D bodies according to their type, under one gravity shared by all of them. Enabled bodies
// are held in SteppedBodies, and StepAll leads to Step. Kinematic bodies go to targets that
// MovePosition and MoveRotation stored earlier, while dynamic ones follow their velocity and
// static ones stay put.
Vector2 g_gravity{0, -9.81f};
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    SteppedBodies<Rigidbody2D>::Remove(*this);
}

void Rigidbody2D::OnEnable() {
    SteppedBodies<Rigidbody2D>::Add(*this);
}

void Rigidbody2D::OnDisable() {
    SteppedBodies<Rigidbody2D>::Remove(*this);
    // Targets not yet reached are dropped, so the body does not jump to an old one when enabled
    // again.
    _movePosition.reset();
    _moveRotation.reset();
}

Vector2 Rigidbody2D::Gravity() {
    return g_gravity;
}

void Rigidbody2D::SetGravity(Vector2 gravity) {
    g_gravity = gravity;
}

Vector2 Rigidbody2D::Position() const {
    return Vector2(GetNode().Position());
}

float Rigidbody2D::Rotation() const {
    return GetNode().EulerAngles().z;
}

// Returns true when the move must be ignored. Both move methods share _warned, so once one has
// logged a refusal the other stays silent.
bool Rigidbody2D::RefuseUnlessKinematic(const char* what) {
    if (IsKinematic()) return false;
    if (!_warned) {
        _warned = true;
        Log::Warning(std::string("Rigidbody2D: ") + what + " moves kinematic bodies only ('" +
                     GetObject().Name() + "')");
    }
    return true;
}

// Nothing moves until the next Step; a second call before then replaces the first target.
void Rigidbody2D::MovePosition(Vector2 worldPosition) {
    if (!RefuseUnlessKinematic("MovePosition")) _movePosition = worldPosition;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!RefuseUnlessKinematic("MoveRotation")) _moveRotation = degrees;
}

// Only the turn about z is used.
void Rigidbody2D::MoveRotation(Quaternion rotation) {
    MoveRotation(rotation.EulerAngles().z);
}

void Rigidbody2D::StepAll(float dt) {
    SteppedBodies<Rigidbody2D>::StepAll(dt);
}

void Rigidbody2D::Step(float dt) {
    Node& node = GetNode();
    switch (_bodyType) {
        case ERigidbodyType2D::Static:
            return;
        case ERigidbodyType2D::Kinematic: {
            if (_movePosition) {
                Vector3 p = node.Position();
                // The target is flat, so the node keeps its own z.
                node.SetPosition({_movePosition->x, _movePosition->y, p.z});
                _movePosition.reset();
            }
            if (_moveRotation) {
                Vector3 e = node.EulerAngles();
                node.SetEulerAngles({e.x, e.y, *_moveRotation});
                _moveRotation.reset();
            }
            return;
        }
        case ERigidbodyType2D::Dynamic: {
            // Velocity changes before position, so gravity already acts on this step's move. With
            // gravity scale 2 and 0.02 s, the default gravity adds -0.3924 to the y velocity,
            // which moves a body at rest by about -0.0078.
            _velocity += g_gravity * (_gravityScale * dt);
            Vector3 p = node.Position();
            node.SetPosition({p.x + _velocity.x * dt, p.y + _velocity.y * dt, p.z});
            // Without spin the rotation is not rewritten through Euler angles.
            if (_angularVelocity != 0) {
                Vector3 e = node.EulerAngles();
                node.SetEulerAngles({e.x, e.y, e.z + _angularVelocity * dt});
            }
            return;
        }
    }
}

}  // namespace Platform
