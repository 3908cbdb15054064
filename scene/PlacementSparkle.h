// The short sparkle played where an item is placed: it pops and fades, throwing out a burst of
// little stars, on every hand-out from the scene pool, then returns itself to the pool.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TweenRef.h"

namespace Platform {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Platform

namespace Game {

class PlacementSparkle : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "Game.PlacementSparkle";
    static constexpr float kDuration = 0.45f;

    Platform::Ref<Platform::SpriteRenderer> spriteRenderer;  // template data
    Platform::Ref<Platform::ParticleSystem> sparks;          // template data

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::TweenRef<> _sequence;
};

}  // namespace Game
