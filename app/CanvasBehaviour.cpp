// Canvas width/height matching by the main camera's aspect.
#include "app/CanvasBehaviour.h"

#include "app/CameraResolution.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Screen.h"

namespace Game {

// Turns the aspect into the scaler's match value once at the start, then checks it every frame and
// touches the scaler only when the aspect has changed. _appliedAspect carries the last choice from
// Apply to Update.
float CanvasBehaviour::MatchFor(float aspect) {
    // 1080×1920 is exactly 0.5625 and so gives 0; 1200×1920 is 0.625 and gives 1.
    return aspect > CameraResolution::kDesignAspect ? 1.0f : 0.0f;
}

float CanvasBehaviour::CurrentAspect() const {
    // Without a camera the screen itself gives the aspect.
    if (Platform::Camera* main = Platform::Camera::Main()) return main->Aspect();
    int height = Platform::Screen::Height();
    return height > 0 ? static_cast<float>(Platform::Screen::Width()) / static_cast<float>(height)
                      : 0;
}

void CanvasBehaviour::Apply(float aspect) {
    _appliedAspect = aspect;
    if (Platform::CanvasScaler* scaler = canvas.Get())
        scaler->SetMatchWidthOrHeight(MatchFor(aspect));
}

void CanvasBehaviour::Start() {
    if (!canvas) canvas = GetComponent<Platform::CanvasScaler>();
    if (!canvas) return;
    Apply(CurrentAspect());
}

void CanvasBehaviour::Update() {
    if (!canvas) return;
    float aspect = CurrentAspect();
    // A zero aspect, as from a screen without height, keeps the last match.
    if (aspect > 0 && aspect != _appliedAspect) Apply(aspect);
}

}  // namespace Game
