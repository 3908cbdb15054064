// The cover shown while an app-open ad is about to appear on a return to the game: a full-screen
// canvas whose bar fills to 0.7 in a second before the ad, and to the end when the ad is over.
// It hides the banner and the MREC while it is up and brings back the one that was on screen.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/TweenRef.h"
#include "platform/engine/tween/Tweener.h"

namespace Platform {
class Canvas;
class Image;
}  // namespace Platform

namespace Game {

class AdsCanvas : public Platform::Component {
public:
    static constexpr float kShowFill = 0.7f;
    static constexpr float kShowDuration = 1.0f;
    static constexpr float kHideDuration = 0.3f;

    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<Platform::Image> imgRect;
    bool showBannerWhenClose = false;
    bool showMrecWhenClose = false;
    Platform::TweenRef<Platform::Tweener> tween;

    void ShowCanvas(bool showBannerWhenClose, bool showMrecWhenClose,
                    std::function<void()> callback);
    void HideCanvas();
    bool Showing() const;

protected:
    void Awake() override;
};

}  // namespace Game
