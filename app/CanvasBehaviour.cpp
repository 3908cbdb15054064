// Canvas width/height matching by the main camera's aspect.
#include "app/CanvasBehaviour.h"

#include "app/CameraResolution.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Screen.h"

namespace Game {

float CanvasBehaviour::MatchFor(float aspect) {
    return aspect > CameraResolution::kDesignAspect ? 1.0f : 0.0f;
}

void CanvasBehaviour::Start() {
    if (!canvas) canvas = GetComponent<Platform::CanvasScaler>();
    Platform::CanvasScaler* scaler = canvas.Get();
    if (!scaler) return;
    // Without a camera the screen itself gives the aspect.
    Platform::Camera* main = Platform::Camera::Main();
    float aspect = main ? main->Aspect()
                        : static_cast<float>(Platform::Screen::Width()) /
                              static_cast<float>(Platform::Screen::Height());
    scaler->SetMatchWidthOrHeight(MatchFor(aspect));
}

}  // namespace Game
