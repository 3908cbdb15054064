// The flip-book as a sequence: for each frame a call that shows it, then a wait of one frame time.
#include "framework/SpriteRendererAnimated.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/DOTween.h"

namespace PFramework {

void SpriteRendererAnimated::Awake() {
    _spriteRenderer = CacheObject().GetComponentInChildren<Platform::SpriteRenderer>(true);
    if (_autoPlay)
        if (Platform::Sequence* s = Sequence()) s->Play();
}

Platform::Sequence* SpriteRendererAnimated::Sequence() {
    if (Platform::Sequence* s = _sequence.Get()) return s;
    if (_sprFrames.empty()) return nullptr;
    float frameTime = 1.0f / static_cast<float>(_fps < 1 ? 1 : _fps);
    Platform::Sequence* seq = Platform::DOTween::Sequence();
    for (size_t i = 0; i < _sprFrames.size(); ++i) {
        seq->AppendCallback([this, i] { Show(i); });
        seq->AppendInterval(frameTime);
    }
    seq->SetLoops(-1, Platform::ELoopType::Restart)
        ->SetAutoKill(false)
        ->SetLink(CacheObject().LifeToken())
        ->Pause();
    _sequence = seq;
    // The first frame shows at once, not on the sequence's first update.
    Show(0);
    return seq;
}

void SpriteRendererAnimated::Show(size_t frame) {
    if (Platform::SpriteRenderer* r = _spriteRenderer.Get())
        if (frame < _sprFrames.size()) r->SetSprite(_sprFrames[frame]);
}

void SpriteRendererAnimated::Destroy() {
    Platform::SceneObject::Destroy(&CacheObject());
}

void SpriteRendererAnimated::OnEnable() {
    _sequence.Play();
}

void SpriteRendererAnimated::OnDisable() {
    _sequence.Pause();
}

void SpriteRendererAnimated::OnDestroy() {
    _sequence.Kill();
}

}  // namespace PFramework
