// The rating panel's animations and the store review behind five stars.
#include "engagement/RateManager.h"

#include "framework/PConfig.h"
#include "platform/UrlOpener.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "platform/engine/ui/Button.h"

namespace Game {

namespace {

// Slides and fades the rating panel and sends a star pick either to the feedback view or to the
// store review. Awake asks for a review token in advance; LaunchReview later uses it or makes a
// forced request. sequence1 holds the slide in either direction and sequence2 the feedback
// animation, and each is killed before a new one takes its place. Store answers and tween
// callbacks reach the panel through a Ref, since it may be gone when they run.
void SetActive(const Platform::Ref<Platform::SceneObject>& object, bool value) {
    if (Platform::SceneObject* o = object.Get()) o->SetActive(value);
}

// Kills what the reference still points to and empties it, so a second call finds nothing to do.
void Kill(Platform::TweenRef<Platform::Sequence>& sequence) {
    if (Platform::Sequence* running = sequence.Get()) running->Kill();
    sequence = {};
}

// The launch outlives the panel: it hides (and may be destroyed) while the store answers.
void Launch(std::optional<Platform::ReviewInfo> info) {
    Platform::StoreReview::LaunchReviewFlow(info, [](std::optional<Platform::ReviewError> error) {
        if (!error) return;
        Platform::Log::Info("RateManager: the store review failed (" + error->message +
                            "); opening the store page");
        RateManager::DirectlyOpen();
    });
}

}  // namespace

void RateManager::Awake() {
    // Asked for in advance, so five stars can launch the review at once.
    InitReview(false);
}

// Both sequences animate nodes of this panel, so they must not run on after it.
void RateManager::OnDestroy() {
    Kill(sequence1);
    Kill(sequence2);
}

// Numbers each request so that an answer can be matched to it. For example, Awake sends request 1
// and sets _advanceRequest to 1; if five stars are picked before the answer, LaunchReview sets it
// to 0 and sends request 2, and the late answer to request 1 no longer matches and is dropped.
void RateManager::InitReview(bool force) {
    int request = ++_requests;
    if (!force) _advanceRequest = request;
    Platform::Ref<RateManager> self(this);
    Platform::StoreReview::RequestReviewFlow([self, request, force](Platform::ReviewFlowResult r) {
        RateManager* me = self.Get();
        if (me && !force) {
            // A stopped advance request's answer is not used.
            if (me->_advanceRequest != request) return;
            me->_advanceRequest = 0;
        }
        if (r.info) {
            if (me) me->_playReviewInfo = r.info;
            if (force) Launch(r.info);
            return;
        }
        // Only a forced request ends at the store page. A refused advance request stays silent, as
        // the player has not asked for a review yet.
        if (force) {
            Platform::Log::Info("RateManager: no review from the store; opening the store page");
            DirectlyOpen();
        }
    });
}

void RateManager::LaunchReview() {
    // Copied out first, because the member is emptied before the launch.
    std::optional<Platform::ReviewInfo> token = _playReviewInfo;
    // A token is good for one launch.
    _playReviewInfo.reset();
    if (token) {
        Launch(token);
        return;
    }
    // None yet: the advance request is dropped and a forced one launches (or opens the store
    // page) when it is answered. A refusal opens the store page once, not again for the launch
    // that could not follow.
    _advanceRequest = 0;
    InitReview(true);
}

void RateManager::DirectlyOpen() {
    std::string url = Platform::UrlOpener::StorePageUrl(PFramework::PConfig::AppID());
    if (url.empty()) {
        Platform::Log::Warning("RateManager: the app id is not a package identifier");
        return;
    }
    Platform::UrlOpener::OpenURL(url);
}

void RateManager::ShowPopup() {
    SetActive(objSubmitGray, true);
    SetActive(objSubmitGreen, false);
    for (const auto& star : starsOn) SetActive(star, false);
    showFB = false;
    SetActive(canvas, true);
    if (container) container->SetAnchoredPosition({0, -panelHeight});
    // A slide-out still running would keep pulling the panel down, and its completion would switch
    // the canvas off during the new showing.
    Kill(sequence1);
    Platform::Sequence* s = Platform::DOTween::Sequence();
    if (Platform::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0);
        s->Join(Platform::DOFade(*group, 1.0f, effectTime)->SetEase(Platform::EEase::Linear));
    }
    if (container)
        s->Join(
            Platform::DOAnchorPosY(*container, 0.0f, effectTime)->SetEase(Platform::EEase::Linear));
    Platform::Ref<RateManager> self(this);
    // The backdrop gets its handler only when the slide-in is complete, so an early tap on it does
    // not close a panel that is still opening.
    s->OnComplete([self] {
        RateManager* me = self.Get();
        if (!me) return;
        if (Platform::Button* backdrop = me->btnBackdrop.Get())
            backdrop->onClick.Connect([self] {
                if (RateManager* m = self.Get()) m->HidePopup();
            });
    });
    sequence1 = s;
}

void RateManager::HidePopup() {
    // Called before the slide-out is built, so the owner can start closing alongside it.
    if (onCloseDone) onCloseDone();
    // Removes the handler that ShowPopup connected: a tap during the slide-out does not hide the
    // panel again, and the next showing starts without an old handler.
    if (Platform::Button* backdrop = btnBackdrop.Get()) backdrop->onClick.Clear();
    // This also ends an unfinished slide-in, whose completion would connect the backdrop again
    // after the clearing above.
    Kill(sequence1);
    Platform::Sequence* s = Platform::DOTween::Sequence();
    if (container)
        s->Join(Platform::DOAnchorPosY(*container, -panelHeight, effectTime)
                    ->SetEase(Platform::EEase::Linear));
    if (Platform::CanvasGroup* group = canvasGroup.Get())
        s->Join(Platform::DOFade(*group, 0.0f, effectTime)->SetEase(Platform::EEase::Linear));
    Platform::Ref<RateManager> self(this);
    // The canvas goes off only at the end, since switching it off earlier would cut the slide
    // short.
    s->OnComplete([self] {
        if (RateManager* me = self.Get()) SetActive(me->canvas, false);
    });
    sequence1 = s;
}

void RateManager::OnStarClick(int value) {
    SetActive(objSubmitGray, false);
    SetActive(objSubmitGreen, true);
    // Lights the picked star and those before it: value 2 lights indexes 0, 1 and 2, which is
    // three stars. A lower pick afterwards turns the higher ones off again.
    for (int i = 0; i < static_cast<int>(starsOn.size()); ++i) SetActive(starsOn[i], i <= value);
    // The value counts from zero, so 0 to 3 are one to four stars and 4 is the fifth.
    if (value <= 3)
        ShowFeedback();
    else
        RateAndReview();
}

void RateManager::ShowFeedback() {
    // A second low pick in the same showing changes just the lit stars; the view is already open
    // and does not grow again. ShowPopup clears the flag.
    if (showFB) return;
    showFB = true;
    if (Platform::SceneObject* feedback = feedbackObj.Get())
        feedback->GetNode().SetLocalScale({0, 0, 0});
    SetActive(titleObject, false);
    Kill(sequence2);
    Platform::Sequence* s = Platform::DOTween::Sequence();
    if (starRow && topPoint)
        s->Join(Platform::DOMove(*starRow, topPoint->Position(), effectTime)
                    ->SetEase(Platform::EEase::Linear));
    if (Platform::SceneObject* feedback = feedbackObj.Get())
        s->Join(Platform::DOScale(feedback->GetNode(), 1.0f, effectTime)
                    ->SetEase(Platform::EEase::Linear));
    sequence2 = s;
}

void RateManager::RateAndReview() {
    // Launched before hiding, because LaunchReview works on the panel's own members while
    // HidePopup sets its closing going.
    LaunchReview();
    HidePopup();
}

}  // namespace Game
