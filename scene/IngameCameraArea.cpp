// The decoration scene's camera: orthographic, 20 world units top to bottom, looking along z from
// (0, 0, -10); the background picture fills the view behind everything.
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Camera.h"
#include "scene/CoverCamera.h"
#include "scene/IngameAreas.h"
#include "scene/IngameLayers.h"

namespace Game {

namespace {
constexpr float kCameraSize = 10;
// The picture is drawn for a 9:16 view; a little larger, it still fills the view of a tall phone
// (whose camera shows more height) or a tablet (more width) down to about 9:21 and up to 3:4.
constexpr float kBackgroundCover = 1.3f;
}  // namespace

Platform::Camera& BuildCameraArea() {
    Platform::SceneObject& cameraObject = Platform::SceneObject::Create("Main Camera");
    cameraObject.SetTag(Platform::Camera::kMainCameraTag);
    cameraObject.GetNode().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Platform::Camera>();
    camera.SetOrthographicSize(kCameraSize);
    camera.SetBackgroundColor({1.0f, 0.93f, 0.95f, 1});
    Platform::SceneObject& background = Platform::SceneObject::Create(kIngameBackgroundName);
    AddSprite(background, "art/bg/bg_01.png", kBackgroundOrder);
    background.GetNode().SetLocalScale({kBackgroundCover, kBackgroundCover, 1});
    // Wider views (a landscape window) take a larger scale, so no edge of the picture shows.
    background.AddComponent<CoverCamera>().minimumScale = kBackgroundCover;
    return camera;
}

}  // namespace Game
