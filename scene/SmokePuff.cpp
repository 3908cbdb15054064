// One sequence of a rise, a swell and a fade; hiding the puff (or the flame relighting) stops it
// and puts the puff back where it started.
#include "scene/SmokePuff.h"

#include "platform/engine/Node.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenShortcuts.h"

namespace Game {

void SmokePuff::Awake() {
    _home = GetNode().LocalPosition();
    _homeScale = GetNode().LocalScale();
}

void SmokePuff::OnEnable() {
    Platform::Node& node = GetNode();
    node.SetLocalPosition(_home);
    node.SetLocalScale(_homeScale * 0.6f);
    Platform::Sequence* seq = Platform::DOTween::Sequence();
    seq->Join(Platform::DOLocalMove(node, _home + Platform::Vector3{0, kRise, 0}, kDuration)
                  ->SetEase(Platform::EEase::OutSine));
    seq->Join(Platform::DOScale(node, _homeScale.x * 1.3f, kDuration));
    if (Platform::SpriteRenderer* sr = spriteRenderer.Get()) {
        Platform::Color c = sr->GetColor();
        c.a = 0.85f;
        sr->SetColor(c);
        seq->Join(Platform::DOTween::To([sr] { return sr->GetColor().a; },
                                        [sr](float a) {
                                            Platform::Color k = sr->GetColor();
                                            k.a = a;
                                            sr->SetColor(k);
                                        },
                                        0.0f, kDuration)
                      ->SetEase(Platform::EEase::InQuad)
                      ->SetTarget(sr));
    }
    Platform::SceneObject* self = &GetObject();
    seq->OnComplete([self] { self->SetActive(false); });
    seq->SetTarget(&node)->SetLink(node.LifeToken());
    _puff = seq;
}

void SmokePuff::OnDisable() {
    _puff.Kill();
    GetNode().SetLocalPosition(_home);
    GetNode().SetLocalScale(_homeScale);
}

}  // namespace Game
