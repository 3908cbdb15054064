// A flip-book: shows its sprites one after another at _fps frames per second, looping, on the
// first sprite renderer of its object or children. Plays on creation when _autoPlay is set,
// pauses while its object is disabled and resumes when it is enabled again.
#pragma once

#include <vector>

#include "framework/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/screen/Sprite.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/tween/TweenRef.h"

namespace PFramework {

class SpriteRendererAnimated : public CachedComponent {
public:
    std::vector<Platform::SpritePtr> _sprFrames;
    int _fps = 30;  // at least 1
    bool _autoPlay = true;

    // Builds the frame sequence on first use (it loops without end and is kept when paused).
    Platform::Sequence* Sequence();
    // Destroys its object.
    void Destroy();
    Platform::SpriteRenderer* Renderer() const { return _spriteRenderer.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show(size_t frame);

    Platform::Ref<Platform::SpriteRenderer> _spriteRenderer;
    Platform::TweenRef<Platform::Sequence> _sequence;
};

}  // namespace PFramework
