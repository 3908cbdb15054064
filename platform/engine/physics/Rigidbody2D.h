// A 2D physics body that moves its object in the fixed step. Kinematic bodies go where they are
// told: MovePosition and MoveRotation take effect at the end of the current (or next) fixed step,
// when the physics step runs, and the object's hit areas follow its node. Dynamic bodies fall
// with gravity × GravityScale and move by their velocity. Positions are world x-y, rotations
// degrees about the view axis.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace Platform {

template <class Body>
class SteppedBodies;

enum class ERigidbodyType2D : std::uint8_t { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    ERigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(ERigidbodyType2D type) { _bodyType = type; }
    bool IsKinematic() const { return _bodyType == ERigidbodyType2D::Kinematic; }

    Vector2 Position() const;
    float Rotation() const;
    // Moves a kinematic body to the world point / angle at the next physics step (the last call
    // before it wins). Ignored (logged once) on other body types.
    void MovePosition(Vector2 worldPosition);
    void MoveRotation(float degrees);
    void MoveRotation(Quaternion rotation);

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }

    // World gravity for dynamic 2D bodies, world units per second squared.
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    // One physics step for every enabled body (the engine runs it at the end of each fixed
    // step; tests without an engine may call it).
    static void StepAll(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SteppedBodies<Rigidbody2D>;
    void Step(float dt);
    bool RefuseUnlessKinematic(const char* what);

    ERigidbodyType2D _bodyType = ERigidbodyType2D::Dynamic;
    Vector2 _velocity;
    float _angularVelocity = 0;
    float _gravityScale = 1;
    std::optional<Vector2> _movePosition;
    std::optional<float> _moveRotation;
    bool _warned = false;
};

}  // namespace Platform
