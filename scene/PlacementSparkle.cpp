// The placement sparkle: a pop with a turn and a fade and a burst of stars, then back to the pool.
#include "scene/PlacementSparkle.h"

#include "framework/NodeExtensions.h"
#include "platform/engine/Node.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "scene/PoolManager.h"

namespace Game {

void PlacementSparkle::OnEnable() {
    Platform::Node& node = GetNode();
    node.SetLocalScale({0.3f, 0.3f, 0.3f});
    PFramework::NodeExtensions::ResetLocalRotation(node);
    Platform::Sequence* seq = Platform::DOTween::Sequence();
    seq->Insert(0, Platform::DOScale(node, 1.2f, kDuration)->SetEase(Platform::EEase::OutQuad));
    seq->Insert(0, Platform::DOLocalRotate(node, {0, 0, 60}, kDuration));
    if (spriteRenderer) {
        Platform::SpriteRenderer* sr = spriteRenderer.Get();
        Platform::Color c = sr->GetColor();
        c.a = 1;
        sr->SetColor(c);
        seq->Insert(0.15f, Platform::DOTween::To([sr] { return sr->GetColor().a; },
                                                 [sr](float a) {
                                                     Platform::Color k = sr->GetColor();
                                                     k.a = a;
                                                     sr->SetColor(k);
                                                 },
                                                 0.0f, kDuration - 0.15f)
                               ->SetTarget(sr));
    }
    seq->SetLink(GetObject().LifeToken());
    _sequence = seq;
    if (Platform::ParticleSystem* p = sparks.Get()) {
        p->Stop(true);
        p->Play();
    }
    // A timer rather than the sequence's completion: returning to the pool deactivates this
    // object, which kills the sequence, and a tween should not be killed from its own callback.
    Invoke([this] { PoolManager::Despawn(&GetObject()); }, kDuration);
}

void PlacementSparkle::OnDisable() {
    _sequence.Kill();
}

}  // namespace Game
