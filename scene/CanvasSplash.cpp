// The flash is a routine (waits to the end of the frame and by time) with the fades as tweens of
// the image's alpha.
#include "scene/CanvasSplash.h"

#include <utility>

#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/tween/DOTween.h"

namespace Game {

void CanvasSplash::Awake() {
    if (canvas) canvas->SetEnabled(false);
}

// The old routine and the old fade are stopped separately, because a fade runs on its own once
// started. A flash cut off here doesn't run its remaining steps, so its `after` may never be
// called.
void CanvasSplash::ShowSplash(std::function<void()> before, std::function<void()> working,
                              std::function<void()> after) {
    if (_routine) StopRoutine(_routine);
    _routine = 0;
    _fade.Kill();
    _routine = StartRoutine(Flash(std::move(before), std::move(working), std::move(after)));
}

void CanvasSplash::FadeTo(float alpha, bool disableWhenDone) {
    _fade.Kill();
    if (!image) return;
    Platform::Image* target = image.Get();
    auto* t = Platform::DOTween::To([target] { return target->GetColor().a; },
                                    [target](float a) {
                                        target->SetColor({1, 1, 1, a});
                                    },
                                    alpha, kFadeDuration);
    // The lambdas hold a raw image pointer; the link to the image's life token ends the tween with
    // the image, before that pointer can dangle.
    t->SetEase(Platform::EEase::Linear)->SetTarget(target)->SetLink(target->LifeToken());
    if (disableWhenDone) {
        Platform::Ref<Platform::Canvas> layer = canvas;
        t->OnComplete([layer] {
            if (layer) layer->SetEnabled(false);
        });
    }
    _fade = t;
}

// With 0.25 s fades, `working` runs just after 0.25 s, `after` just after 0.5 s, and the canvas
// goes off at about 0.75 s.
Platform::Routine CanvasSplash::Flash(std::function<void()> before, std::function<void()> working,
                                      std::function<void()> after) {
    if (before) before();
    if (canvas) canvas->SetEnabled(true);
    if (image) image->SetColor({1, 1, 1, 0});
    FadeTo(1, false);
    co_await Platform::EndOfFrame();
    co_await Platform::WaitForSeconds(kFadeDuration);
    if (working) working();
    co_await Platform::EndOfFrame();
    co_await Platform::WaitForSeconds(kFadeDuration);
    if (after) after();
    FadeTo(0, true);
    // Cleared while the fade back is still playing, so Running() is already false during that last
    // 0.25 s.
    _routine = 0;
}

}  // namespace Game
