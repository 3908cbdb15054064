// The scene-load hook of the screen-fitting components.
#include "app/ScreenFitting.h"

#include "app/CameraResolution.h"
#include "app/CanvasBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"

namespace Game {

namespace {
// The game's own scenes: Idle, Loading, Age, Home and Ingame.
constexpr int kFirstGameScene = 0;
constexpr int kLastGameScene = 4;
}  // namespace

void ScreenFitting::Fit(const Platform::Scene& scene) {
    // Both ends count: 0 and 4 are fitted, 5 and -1 are not.
    if (scene.buildIndex < kFirstGameScene || scene.buildIndex > kLastGameScene) return;
    for (auto& object : Platform::Engine::Current().GetWorld().Objects()) {
        // The world can also hold objects of other scenes, as after an additive load, so the
        // handle picks out those of this one.
        if (object->SceneHandle() != scene.handle || object->IsDestroying()) continue;
        // A component already there is kept with its own settings, so fitting a scene twice adds
        // nothing.
        if (auto* camera = object->GetComponent<Platform::Camera>();
            camera && object->Tag() == Platform::Camera::kMainCameraTag &&
            !object->GetComponent<CameraResolution>())
            object->AddComponent<CameraResolution>().m_Camera = camera;
        if (auto* scaler = object->GetComponent<Platform::CanvasScaler>();
            scaler && !object->GetComponent<CanvasBehaviour>())
            object->AddComponent<CanvasBehaviour>().canvas = scaler;
    }
}

void ScreenFitting::Install() {
    // Only the address matters: it is the same on each call, which lets AddStartupHookOnce
    // recognise a repeat.
    static const int key = 0;
    Platform::Engine::AddStartupHookOnce(&key, [] {
        Platform::Engine::Current().Scenes().sceneLoaded.Connect(
            [](Platform::Scene scene, Platform::LoadSceneMode) { Fit(scene); });
    });
}

}  // namespace Game
