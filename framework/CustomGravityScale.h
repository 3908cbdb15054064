// Scales the world gravity for one 3D body: each physics step adds gravity × (_gravityScale − 1)
// to it, unless it is kinematic, so the world gravity stays as it is and 1 adds nothing.
#pragma once

#include "framework/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/physics/Rigidbody.h"

namespace PFramework {

class CustomGravityScale : public CachedComponent {
public:
    float _gravityScale = 1;

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }

protected:
    void Awake() override { _rigidbody = GetComponent<Platform::Rigidbody>(); }
    void FixedUpdate() override {
        Platform::Rigidbody* body = _rigidbody.Get();
        if (!body || body->IsKinematic()) return;
        body->AddForce(Platform::Rigidbody::Gravity() * (_gravityScale - 1),
                       Platform::EForceMode::Acceleration);
    }

private:
    Platform::Ref<Platform::Rigidbody> _rigidbody;
};

}  // namespace PFramework
