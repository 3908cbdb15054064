// Plays a list of animation steps described in scene data (moves, turns, scales, recolours, 2D
// body moves, waits and events; see AutoStep) as one tween sequence, built once on first use.
// With _playOnCreate it plays on its first frame, after _delay seconds.
#pragma once

#include <memory>
#include <vector>

#include "framework/AutoStep.h"
#include "framework/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TweenRef.h"

#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/screen/Graphic.h"
#include "platform/engine/screen/SpriteRenderer.h"

namespace PFramework {

class AutoSequence : public CachedComponent {
public:
    std::vector<std::unique_ptr<AutoStep>> _steps;
    int _loopTime = 0;  // loops of the whole sequence (-1 endless)
    Platform::ELoopType _loopType = Platform::ELoopType::Restart;
    float _delay = 0;
    Platform::EUpdateType _updateType = Platform::EUpdateType::Normal;
    bool _ignoreTimeScale = false;
    bool _autoKill = true;
    bool _playOnCreate = false;

    // Adds a step of that kind and returns it for its fields to be set.
    template <class Step>
    Step& AddStep() {
        auto step = std::make_unique<Step>();
        Step& ref = *step;
        _steps.push_back(std::move(step));
        return ref;
    }

    // Builds the sequence on first use; then what to play: the sequence itself, or the delayed
    // call that plays it. Paused until played. Dead (null) once an auto-killed run completes.
    Platform::Tween* Tween();
    Platform::Sequence* Sequence();
    const std::vector<std::unique_ptr<AutoStep>>& Steps() const { return _steps; }

    // The pieces the steps work on, found on first use (null when the object has none).
    Platform::RectNode* CacheRect();
    Platform::Graphic* CacheGraphic();
    Platform::SpriteRenderer* CacheSprite();
    Platform::Rigidbody2D* CacheBody();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Build();

    bool _built = false;
    Platform::TweenRef<Platform::Sequence> _sequence;
    Platform::TweenRef<> _tween;
    bool _rectLooked = false, _graphicLooked = false, _spriteLooked = false, _bodyLooked = false;
    Platform::RectNode* _rect = nullptr;  // the node itself: lives as long as this component
    Platform::Ref<Platform::Graphic> _graphic;
    Platform::Ref<Platform::SpriteRenderer> _sprite;
    Platform::Ref<Platform::Rigidbody2D> _body;
};

}  // namespace PFramework
