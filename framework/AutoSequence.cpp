// Building an AutoSequence: the steps add themselves against the node as the earlier steps left
// it, then the node is put back as it was, and the sequence waits at its start until played.
#include "framework/AutoSequence.h"

#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"

namespace PFramework {

using namespace Platform;

namespace {
// What the steps may write while building, to put back afterwards.
struct NodeState {
    Vector3 position, euler, scale;
    Vector2 anchored;
    bool rect = false;
    void Save(Node& n) {
        position = n.LocalPosition();
        euler = n.LocalEulerAngles();
        scale = n.LocalScale();
        if (auto* r = dynamic_cast<RectNode*>(&n)) rect = true, anchored = r->AnchoredPosition();
    }
    void Restore(Node& n) const {
        n.SetLocalScale(scale);
        n.SetLocalEulerAngles(euler);
        if (rect) {
            auto& r = static_cast<RectNode&>(n);
            r.SetAnchoredPosition(anchored);
            Vector3 p = r.LocalPosition();
            r.SetLocalPosition({p.x, p.y, position.z});
        } else {
            n.SetLocalPosition(position);
        }
    }
};
}  // namespace

RectNode* AutoSequence::CacheRect() {
    if (!_rectLooked) _rectLooked = true, _rect = CacheObject().GetRectNode();
    return _rect;
}

Graphic* AutoSequence::CacheGraphic() {
    if (!_graphicLooked) _graphicLooked = true, _graphic = GetComponent<Graphic>();
    return _graphic.Get();
}

SpriteRenderer* AutoSequence::CacheSprite() {
    if (!_spriteLooked) _spriteLooked = true, _sprite = GetComponent<SpriteRenderer>();
    return _sprite.Get();
}

Rigidbody2D* AutoSequence::CacheBody() {
    if (!_bodyLooked) _bodyLooked = true, _body = GetComponent<Rigidbody2D>();
    return _body.Get();
}

void AutoSequence::Build() {
    _built = true;
    Node& node = CacheNode();
    NodeState initial;
    initial.Save(node);

    Platform::Sequence* seq = DOTween::Sequence();
    for (auto& step : _steps)
        if (step) step->Construct(*this, *seq);
    initial.Restore(node);

    seq->SetLoops(_loopTime == 0 ? 1 : _loopTime, _loopType);
    seq->SetAutoKill(_autoKill);
    seq->SetUpdate(_updateType, _ignoreTimeScale);
    seq->SetLink(CacheObject().LifeToken());
    // Every step holds its own start value, so the sequence at its start shows the node as it
    // was; it waits there until played.
    seq->Pause();
    _sequence = seq;
    if (_delay > 0) {
        Platform::Sequence* delayed = DOVirtual::DelayedCall(
                                          _delay,
                                          [ref = _sequence] {
                                              if (Platform::Sequence* s = ref.Get()) s->Play();
                                          },
                                          _ignoreTimeScale)
                                          ->SetLink(CacheObject().LifeToken());
        delayed->Pause();
        _tween = delayed;
    } else {
        _tween = seq;
    }
}

Tween* AutoSequence::Tween() {
    if (!_built) Build();
    return _tween.Get();
}

Sequence* AutoSequence::Sequence() {
    if (!_built) Build();
    return _sequence.Get();
}

void AutoSequence::Start() {
    if (!_playOnCreate) return;
    if (Platform::Tween* t = Tween()) t->Play();
}

void AutoSequence::OnDestroy() {
    _tween.Kill();
    _sequence.Kill();
}

}  // namespace PFramework
