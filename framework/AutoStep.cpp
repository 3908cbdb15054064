// The step kinds. Each tween step makes its tween with an explicit start value (the node's value
// before the step while building), so the sequence replays the same way on every loop and
// restart whatever the node was doing in between. Nested tweens follow the sequence's update
// kind, so a sequence that moves a body is given the fixed (physics) update.
#include "framework/AutoStep.h"

#include <cmath>

#include "framework/AutoSequence.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/screen/Graphic.h"
#include "platform/engine/screen/SpriteRenderer.h"

namespace PFramework {

using namespace Platform;

namespace {
// A tween of no duration that writes `apply` once, when the sequence reaches it.
template <class F>
Tween* SetAtPoint(F apply) {
    // The tweened number itself is thrown away; the tween exists only so that its setter runs
    // `apply`, which has to capture all it needs.
    return DOTween::To([] { return 0.0f; }, [apply](float) { apply(); }, 1.0f, 0.0f);
}
}  // namespace

void AutoStepInterval::Construct(AutoSequence&, Platform::Sequence& sequence) {
    sequence.AppendInterval(_interval);
}

void AutoStepCallback::Construct(AutoSequence&, Platform::Sequence& sequence) {
    // The callback keeps a bare pointer to this step, so the step has to outlive the sequence.
    // AutoSequence owns its steps and kills the sequence in OnDestroy.
    auto call = [this] { _event.Invoke(); };
    if (_insert)
        sequence.InsertCallback(_insertTime < 0 ? 0 : _insertTime, call);
    else
        sequence.AppendCallback(call);
}

void AutoStepTween::Construct(AutoSequence& autoSequence, Platform::Sequence& sequence) {
    Tween* tween = ConstructTween(autoSequence, sequence);
    // A null tween, as when the object has no graphic or body, leaves the sequence's length
    // unchanged, so the next appended step starts where this one would have.
    if (!tween) return;
    // Ease and loops are set through the concrete kind, as ConstructTween may return a single
    // tweener or a whole sequence. They are set before placing because the looped length decides
    // where a later appended step begins.
    if (auto* tweener = dynamic_cast<Tweener*>(tween)) {
        tweener->SetEase(_ease);
        // Counts below 1 become 1, so the default 0 plays once, and so does -1, which is endless
        // only on the whole sequence.
        tweener->SetLoops(_loopTime < 1 ? 1 : _loopTime, _loopType);
    } else if (auto* seq = dynamic_cast<Platform::Sequence*>(tween)) {
        seq->SetEase(_ease);
        seq->SetLoops(_loopTime < 1 ? 1 : _loopTime, _loopType);
    }
    // Placement decides when the tween runs, not where it starts from: start values follow list
    // order. With x at 0, an appended step of +5 followed by a step of +3 inserted at time 0 still
    // tweens the second from 5 to 8.
    switch (_joinType) {
        case JoinType::Append:
            sequence.Append(tween);
            break;
        case JoinType::Join:
            sequence.Join(tween);
            break;
        case JoinType::Insert:
            sequence.Insert(_insertTime < 0 ? 0 : _insertTime, tween);
            break;
    }
}

void AutoStepTween::DurationBySpeed() {
    Vector3 d = GetDeltaPosition();
    float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    // Almost no movement, or a speed of zero, keeps _duration and so avoids a zero length or a
    // division by zero. A movement of (3, 4, 0) at speed 10 gives 5 / 10 = 0.5 seconds. The result
    // overwrites the speed, so a second call would take 0.5 as the speed.
    if (squared < 1e-10f || _duration == 0) return;
    _duration = std::sqrt(squared) / _duration;
}

Vector3 AutoStepNode::GetDeltaPosition() const {
    return _type == EType::Position ? _end : Vector3{};
}

Tween* AutoStepNode::ConstructTween(AutoSequence& autoSequence, Platform::Sequence&) {
    Node* n = &autoSequence.CacheNode();
    switch (_type) {
        case EType::Position: {
            Vector3 start = n->LocalPosition();
            Vector3 end = _persist ? _end : start + _end;
            // The next step reads its start from here: from x = 0, two relative steps of +3 run 0
            // to 3, then 3 to 6.
            n->SetLocalPosition(end);
            if (_duration <= 0) return SetAtPoint([n, end] { n->SetLocalPosition(end); });
            // The false keeps From from writing the start value at once, which would undo the end
            // value just left for the next step.
            return DOTween::To([n] { return n->LocalPosition(); },
                               [n](Vector3 v) { n->SetLocalPosition(v); }, end, _duration)
                ->From(start, false)
                ->SetTarget(n);
        }
        case EType::Rotation: {
            Vector3 start = n->LocalEulerAngles();
            Vector3 end = _persist ? _end : start + _end;
            n->SetLocalEulerAngles(end);
            if (_duration <= 0) return SetAtPoint([n, end] { n->SetLocalEulerAngles(end); });
            // Fast takes the short way round: from 0 to 270 the node turns back 90 degrees.
            return DOTween::ToRotation([n] { return n->LocalEulerAngles(); },
                                       [n](Vector3 v) { n->SetLocalEulerAngles(v); }, end,
                                       _duration, ERotateMode::Fast)
                ->From(start, false)
                ->SetTarget(n);
        }
        case EType::Scale: {
            Vector3 start = n->LocalScale();
            Vector3 end = _persist ? _end : start + _end;
            n->SetLocalScale(end);
            if (_duration <= 0) return SetAtPoint([n, end] { n->SetLocalScale(end); });
            return DOTween::To([n] { return n->LocalScale(); },
                               [n](Vector3 v) { n->SetLocalScale(v); }, end, _duration)
                ->From(start, false)
                ->SetTarget(n);
        }
    }
    // Reached only when _type holds a number outside the enum; Construct then adds nothing.
    return nullptr;
}

Tween* AutoStepAnchoredPosition::ConstructTween(AutoSequence& autoSequence, Platform::Sequence&) {
    RectNode* r = autoSequence.CacheRect();
    if (!r) return nullptr;
    auto read = [r] {
        Vector2 a = r->AnchoredPosition();
        return Vector3{a.x, a.y, r->LocalPosition().z};
    };
    auto write = [r](Vector3 v) {
        r->SetAnchoredPosition({v.x, v.y});
        // Read after the anchored write, so that setting z puts back the new x and y, not the old
        // ones.
        Vector3 p = r->LocalPosition();
        if (p.z != v.z) r->SetLocalPosition({p.x, p.y, v.z});
    };
    Vector3 start = read();
    Vector3 end = _persist ? _end : start + _end;
    write(end);
    if (_duration <= 0) return SetAtPoint([write, end] { write(end); });
    return DOTween::To(read, write, end, _duration)->From(start, false)->SetTarget(r);
}

Tween* AutoStepGraphicColor::ConstructTween(AutoSequence& autoSequence, Platform::Sequence&) {
    std::function<Color()> read;
    std::function<void(Color)> write;
    const void* target = nullptr;
    if (Graphic* g = autoSequence.CacheGraphic()) {
        Ref<Graphic> ref(g);
        // The Ref lets a tween outlive its graphic: reads then give a default colour and writes do
        // nothing.
        read = [ref] { return ref ? ref->GetColor() : Color{}; };
        write = [ref](Color c) {
            if (ref) ref->SetColor(c);
        };
        target = g;
    } else if (SpriteRenderer* s = autoSequence.CacheSprite()) {
        Ref<SpriteRenderer> ref(s);
        read = [ref] { return ref ? ref->GetColor() : Color{}; };
        write = [ref](Color c) {
            if (ref) ref->SetColor(c);
        };
        target = s;
    } else {
        return nullptr;
    }
    // The end colour is not written here as the node steps do, since Build restores only the
    // node's transform and the colour would stay changed.
    Color start = read();
    Color end = _color;
    if (_duration <= 0) return SetAtPoint([write, end] { write(end); });
    return DOTween::To(read, write, end, _duration)->From(start, false)->SetTarget(target);
}

Vector3 AutoStepRigidbody2D::GetDeltaPosition() const {
    return _type == EType::Position ? _end : Vector3{};
}

Tween* AutoStepRigidbody2D::ConstructTween(AutoSequence& autoSequence, Platform::Sequence&) {
    Rigidbody2D* body = autoSequence.CacheBody();
    if (!body) return nullptr;
    Ref<Rigidbody2D> ref(body);
    Node* n = &autoSequence.CacheNode();
    if (_type == EType::Position) {
        Vector3 start = n->LocalPosition();
        Vector3 end = start + _end;
        n->SetLocalPosition(end);
        if (_duration <= 0)
            return SetAtPoint([ref, end] {
                if (ref) ref->MovePosition(Vector2(end));
            });
        return DOTween::To([n] { return n->LocalPosition(); },
                           [ref, n](Vector3 local) {
                               if (!ref) return;
                               // The tween runs in local space but the body moves in world space.
                               // Under an unturned, unscaled parent at (10, 0), local (2, 0)
                               // becomes world (12, 0).
                               Node* parent = n->Parent();
                               Vector3 world = parent ? parent->TransformPoint(local) : local;
                               ref->MovePosition(Vector2(world));
                           },
                           end, _duration)
            ->From(start, false)
            ->SetTarget(body);
    }
    Vector3 start = n->LocalEulerAngles();
    Vector3 end = start + _end;
    n->SetLocalEulerAngles(end);
    if (_duration <= 0)
        return SetAtPoint([ref, end] {
            if (ref) ref->MoveRotation(end.z);
        });
    // Unlike the node's rotation step, this tweens the angles as plain numbers, so +270 passes
    // through every angle up to 270 and does not take the short way.
    return DOTween::To([n] { return n->LocalEulerAngles(); },
                       [ref, n](Vector3 euler) {
                           if (!ref) return;
                           // Euler degrees to a rotation, turned by the parent's rotation.
                           Quaternion local = Quaternion::Euler(euler);
                           Node* parent = n->Parent();
                           ref->MoveRotation(parent ? parent->Rotation() * local : local);
                       },
                       end, _duration)
        ->From(start, false)
        ->SetTarget(body);
}

}  // namespace PFramework
