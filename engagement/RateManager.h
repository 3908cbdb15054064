// The rating panel: five stars on a panel that slides up from the bottom of the screen over a
// dimmed backdrop. Five stars start the store's in-app review and hide the panel; one to four
// stars turn it into the feedback view (once per showing). A review that the store cannot give
// opens the app's store page instead. A review token is asked for as soon as the panel is made,
// so five stars usually launch the review at once.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/StoreReview.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenRef.h"

namespace Platform {
class CanvasGroup;
class Button;
class Node;
class RectNode;
class SceneObject;
}  // namespace Platform

namespace Game {

class RateManager : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "RateManager";
    static constexpr int kStarCount = 5;

    // Scene data.
    std::vector<Platform::Ref<Platform::SceneObject>> starsOn;  // the lit form of each star
    Platform::RectNode* starRow = nullptr;
    Platform::Ref<Platform::SceneObject> feedbackObj;
    Platform::Ref<Platform::SceneObject> titleObject;
    Platform::RectNode* container = nullptr;  // the sliding panel
    Platform::Node* topPoint = nullptr;       // where the star row goes in the feedback view
    // The panel's drawing root: switched off while the panel is hidden.
    Platform::Ref<Platform::SceneObject> canvas;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Button> btnBackdrop;
    Platform::Ref<Platform::SceneObject> objSubmitGray, objSubmitGreen;

    // Run when the panel starts to close.
    std::function<void()> onCloseDone;
    float effectTime = 0.2f;
    float panelHeight = 852;
    Platform::TweenRef<Platform::Sequence> sequence1, sequence2;
    bool showFB = false;

    void ShowPopup();
    void HidePopup();
    // `value`: the star index 0-4.
    void OnStarClick(int value);
    void ShowFeedback();
    void RateAndReview();
    // Asks the store for a review token; with `force` a refusal opens the store page.
    void InitReview(bool force);
    // Launches the review with the token (asked for first when there is none); a failure opens
    // the store page. Runs to its end even when the panel is gone by then.
    void LaunchReview();
    // Opens the app's page in the store.
    static void DirectlyOpen();

    bool HasReviewToken() const { return _playReviewInfo.has_value(); }
    bool AdvanceRequestRunning() const { return _advanceRequest != 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<Platform::ReviewInfo> _playReviewInfo;
    // The advance request's number while it runs (0: none); a stopped request's answer is
    // ignored.
    int _advanceRequest = 0;
    int _requests = 0;
};

}  // namespace Game
