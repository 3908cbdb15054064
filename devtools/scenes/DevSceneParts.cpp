// The development scenes' shared pieces.
#include "devtools/scenes/DevSceneParts.h"

#include "platform/engine/SceneObject.h"

namespace CakeDay {

using namespace Platform;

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
    SceneObject& o = SceneObject::CreateUI("Canvas");
    o.AddComponent<Canvas>();
    o.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(0.5f);
    return *o.GetRectNode();
}

RectNode& AddRect(const std::string& name, Node& parent, Vector2 anchor, Vector2 position,
                  Vector2 size) {
    SceneObject& o = SceneObject::CreateUI(name, &parent);
    RectNode& r = *o.GetRectNode();
    r.SetAnchors(anchor, anchor);
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    return r;
}

}  // namespace CakeDay
