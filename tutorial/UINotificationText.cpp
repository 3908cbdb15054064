// The toast's pool of one and its animation.
#include "tutorial/UINotificationText.h"

#include "ads/AdsReferences.h"
#include "data/TemplateFactorySO.h"
#include "framework/PopupHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/tween/TweenShortcuts.h"

namespace Game {

// Shows short messages through one reused instance and one sequence kept for replay. Push finds or
// makes the instance, activates it and calls Show, which sets the text and restarts the sequence.
// While a full-screen ad covers the game the sequence is held, and Update restarts it afterwards.
// The sequence ends by deactivating the object, so Push has to activate it again for each message.
UINotificationText* UINotificationText::Current() {
    return pool[0].Get();
}

void UINotificationText::Push(const std::string& msg) {
    // Each shown message leaves the index at 1, so the next call wraps it to 0 and reuses the only
    // slot.
    if (_poolIndex >= 1) _poolIndex = 0;
    if (!pool[_poolIndex]) {
        // Made under the popup root (it goes with the root's scene).
        auto* toast = PFramework::PopupHelper::Create<UINotificationText>(
            TemplateFactorySO::UiNotificationText().Name());
        if (!toast) {
            Platform::Log::Warning("UINotificationText: no message template; '" + msg +
                                   "' is not shown");
            // The index has not advanced and the slot is still empty, so the next Push tries to
            // make the instance again.
            return;
        }
        pool[_poolIndex] = toast;
    }
    UINotificationText* toast = pool[_poolIndex].Get();
    // Under the present popup root (its layout, not its old place on screen), drawn above
    // everything else there.
    if (Platform::SceneObject* root = PFramework::PopupHelper::PopupRoot.Get())
        if (toast->GetNode().Parent() != &root->GetNode())
            toast->GetNode().SetParent(&root->GetNode(), false);
    toast->GetNode().SetAsLastSibling();
    toast->GetObject().SetActive(true);
    toast->Show(msg);
    ++_poolIndex;
}

void UINotificationText::Show(const std::string& msg) {
    if (_txtMain) _txtMain->SetString(msg);
    if (!sequence) BuildSequence();
    if (Covered()) {
        Wait();
        return;
    }
    _waiting = false;
    if (Platform::Sequence* s = sequence.Get()) s->Restart();
}

bool UINotificationText::Covered() {
    IAdsManager* ads = AdsReferences::Ads();
    return ads && ads->FullScreenAdShowing();
}

void UINotificationText::Wait() {
    _waiting = true;
    if (Platform::Sequence* s = sequence.Get()) s->Pause();
    // Hidden by alpha, not deactivated, because Update must keep running to notice that the ad has
    // gone.
    if (auto* group = GetComponent<Platform::CanvasGroup>()) group->SetAlpha(0);
}

void UINotificationText::Update() {
    // An ad that comes up while the message plays holds it too; either way it plays whole after.
    bool covered = Covered();
    if (covered && !_waiting) {
        Wait();
    } else if (!covered && _waiting) {
        _waiting = false;
        if (Platform::Sequence* s = sequence.Get()) s->Restart();
    }
}

void UINotificationText::BuildSequence() {
    Platform::RectNode* self = GetObject().GetRectNode();
    const auto& children = GetNode().Children();
    auto* target = children.empty() ? nullptr : dynamic_cast<Platform::RectNode*>(children[0]);
    auto* group = GetComponent<Platform::CanvasGroup>();
    // Without these parts `sequence` stays null: the text is set but nothing animates, and the
    // next Show tries to build again.
    if (!self || !target || !group) return;
    // The height is read once, at build time. With a height of 1000, the default anchors move the
    // target from y 700 to y 750.
    float h = self->Size().y;
    target->SetAnchoredPosition({target->AnchoredPosition().x, h * _anchorY.x});
    target->SetLocalScale({0, 0, 1});
    Platform::Sequence* s = Platform::DOTween::Sequence();
    s->Insert(0, Platform::DOScale(*target, 1.0f, _scaleDuration)->SetEase(_scaleEase));
    group->SetAlpha(0);
    s->Insert(0, Platform::DOFade(*group, 1.0f, _fadeInDuration));
    s->Insert(0,
              Platform::DOAnchorPosY(*target, h * _anchorY.y, _moveDuration)->SetEase(_moveEase));
    // The pause starts when the longest of the three overlapping tweens ends: with the defaults
    // 0.4 s, then 0.5 s of pause and 0.9 s of fade.
    s->AppendInterval(_fadeOutDelay);
    s->Append(Platform::DOFade(*group, 0.0f, _fadeOutDuration));
    Platform::Ref<UINotificationText> me(this);
    s->AppendCallback([me] {
        if (me) me->GetObject().SetActive(false);
    });
    // Show and Update restart this same sequence, so it must survive its own completion.
    s->SetAutoKill(false);
    s->SetUpdate(true);
    s->SetLink(LifeToken());
    sequence = s;
}

void UINotificationText::OnDestroy() {
    sequence.Kill();
}

}  // namespace Game
