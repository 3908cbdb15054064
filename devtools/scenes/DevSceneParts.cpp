// The development scenes' shared pieces.
#include "devtools/scenes/DevSceneParts.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/UiRects.h"

namespace CakeDay {

using namespace Platform;

// Builds the camera, canvas and rectangles through SceneObject and UiRects, each function
// returning a reference into the object it made so that the caller can go on configuring it or
// parent more objects to it.
Camera& AddMainCamera(float orthographicSize, Color background) {
    SceneObject& o = SceneObject::Create("Main Camera");
    o.SetTag(Camera::kMainCameraTag);
    o.GetNode().SetLocalPosition({0, 0, -10});
    auto& camera = o.AddComponent<Camera>();
    camera.SetOrthographicSize(orthographicSize);
    camera.SetBackgroundColor(background);
    return camera;
}

RectNode& AddScaledCanvas() {
    // Shares kDefaultLayer with AddRect, so the canvas and its rectangles are on one layer.
    return *UiRects::ReferenceCanvas("Canvas", 0, nullptr, UiRects::kDefaultLayer).GetRectNode();
}

RectNode& AddRect(const std::string& name, Node& parent, Vector2 anchor, Vector2 position,
                  Vector2 size) {
    return *UiRects::Centered(name, &parent, anchor, position, size, UiRects::kDefaultLayer)
                .GetRectNode();
}

}  // namespace CakeDay
