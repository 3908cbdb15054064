// The app-open cover's fill and the views it hides and brings back.
#include "ads/AdsCanvas.h"

#include "ads/AdsManager.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/tween/TweenShortcuts.h"

namespace Game {

// Runs a timed progress cover. Showing it records which ad view to bring back, hides both, and
// fills the bar part way before running the caller's callback; hiding it fills the rest, restores
// one view and switches the canvas off. Both directions share one tween handle, so each kills the
// running tween before starting its own.
void AdsCanvas::Awake() {
    if (canvas) canvas->SetEnabled(false);
    if (imgRect) imgRect->SetFillAmount(0);
}

bool AdsCanvas::Showing() const {
    // Stays true through the closing fill, since the canvas is disabled only in that fill's end
    // step.
    return canvas && canvas->Enabled();
}

void AdsCanvas::ShowCanvas(bool bannerWhenClose, bool mrecWhenClose,
                           std::function<void()> callback) {
    showBannerWhenClose = bannerWhenClose;
    showMrecWhenClose = mrecWhenClose;
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->HideBanner();
        ads->HideMREC();
    }
    if (canvas) canvas->SetEnabled(true);
    if (Platform::Tweener* running = tween.Get()) running->Kill();
    if (!imgRect) {
        if (callback) callback();
        return;
    }
    imgRect->SetFillAmount(0);
    // Real time: the cover runs whatever the game's time scale is.
    tween = Platform::DOFillAmount(*imgRect, kShowFill, kShowDuration)
                ->SetUpdate(true)
                ->OnComplete([callback] {
                    if (callback) callback();
                });
}

void AdsCanvas::HideCanvas() {
    if (Platform::Tweener* running = tween.Get()) running->Kill();
    Platform::Ref<AdsCanvas> self(this);
    // The tween can finish after the cover is gone, hence a checked reference rather than a bare
    // `this`.
    auto done = [self] {
        if (!self) return;
        if (AdsManager* ads = AdsManager::Instance()) {
            // The banner wins when both flags are set.
            if (self->showBannerWhenClose)
                ads->ShowBanner();
            else if (self->showMrecWhenClose)
                ads->ShowMREC();
        }
        if (self->canvas) self->canvas->SetEnabled(false);
    };
    if (!imgRect) {
        done();
        return;
    }
    tween =
        Platform::DOFillAmount(*imgRect, 1.0f, kHideDuration)->SetUpdate(true)->OnComplete(done);
}

}  // namespace Game
