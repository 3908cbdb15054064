// The slides and scales of interface elements. A scale keeps the element's depth at 1: a flat
// element has no use for it, and a zero depth scale would leave its transform without an
// inverse, so its controls would no longer take taps.
#include "tutorial/UIAnim.h"

#include "platform/engine/RectNode.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/tween/TweenShortcuts.h"

namespace Game {

Platform::SceneObject* UIAnim::Element() {
    return container ? container.Get() : &GetObject();
}

Platform::RectNode* UIAnim::ElementRect() {
    return Element()->GetRectNode();
}

Platform::Tween* UIMove::GoIn(bool force) {
    return MoveTo(to, easeIn, force, beforeIn, afterIn);
}

Platform::Tween* UIMove::GoOut(bool force) {
    return MoveTo(from, easeOut, force, beforeOut, afterOut);
}

Platform::Tween* UIMove::MoveTo(Platform::Vector2 target, Platform::EEase ease, bool force,
                                Platform::Signal<>& before, Platform::Signal<>& after) {
    before.Raise();
    tween.Kill();
    Platform::RectNode* rect = ElementRect();
    if (force || !rect) {
        if (rect) rect->SetAnchoredPosition(target);
        after.Raise();
        return nullptr;
    }
    Platform::Signal<>* done = &after;
    Platform::Ref<UIAnim> self(this);
    Platform::Tweener* t = Platform::DOAnchorPos(*rect, target, effectTime)->SetEase(ease);
    t->OnComplete([self, done] {
        if (self) done->Raise();
    });
    tween = t;
    return t;
}

Platform::Vector3 UIMove::CurrentPositon() {
    Platform::RectNode* rect = ElementRect();
    Platform::Vector2 p = rect ? rect->AnchoredPosition() : Platform::Vector2{0, 0};
    return {p.x, p.y, 0};
}

Platform::Tween* UIScale::ScaleTo(Platform::Vector2 target, Platform::EEase ease,
                                  Platform::Signal<>& after) {
    Platform::Signal<>* done = &after;
    Platform::Ref<UIAnim> self(this);
    Platform::Tweener* t =
        Platform::DOScale(Element()->GetNode(), {target.x, target.y, 1}, effectTime)->SetEase(ease);
    t->OnComplete([self, done] {
        if (self) done->Raise();
    });
    tween = t;
    return t;
}

Platform::Tween* UIScale::GoIn(bool force) {
    beforeIn.Raise();
    tween.Kill();
    if (force) {
        Element()->GetNode().SetLocalScale({to.x, to.y, 1});
        afterIn.Raise();
        return nullptr;
    }
    if (!delay) return ScaleTo(to, easeIn, afterIn);
    // The grow starts after the pause (and only then becomes the running animation), so an out
    // played during the pause does not cancel it.
    Platform::Ref<UIScale> self(this);
    Platform::Sequence* wait = Platform::DOVirtual::DelayedCall(
        delayTime,
        [self] {
            if (self) self->ScaleTo(self->to, self->easeIn, self->afterIn);
        },
        true);
    wait->SetLink(LifeToken());
    return wait;
}

Platform::Tween* UIScale::GoOut(bool force) {
    beforeOut.Raise();
    tween.Kill();
    if (force) {
        Element()->GetNode().SetLocalScale({from.x, from.y, 1});
        afterOut.Raise();
        return nullptr;
    }
    return ScaleTo(from, easeOut, afterOut);
}

}  // namespace Game
