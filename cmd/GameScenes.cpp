// The scene list. Until the game's own scenes are registered here, a small placeholder scene
// stands at index 0 to prove the loop: a spinning node and a once-a-second heartbeat.
#include "cmd/GameScenes.h"

#include "cmd/Gallery.h"
#include "devtools/scenes/PlaygroundScene.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "scene/IngameScene.h"
#include "tools/IngameToolsUI.h"

namespace CakeDay {

namespace {
class Heartbeat : public Platform::Component {
protected:
    void Start() override {
        InvokeRepeating(
            [] {
                Platform::Log::Debug("heartbeat at frame " +
                                     std::to_string(Platform::Time::FrameCount()));
            },
            1.0f, 1.0f);
    }
    void Update() override {
        auto e = GetNode().LocalEulerAngles();
        e.z += 90.0f * Platform::Time::DeltaTime();
        GetNode().SetLocalEulerAngles(e);
    }
};
}  // namespace

void RegisterGameScenes() {
    Platform::SceneManager::Register(
        0, "Idle", [] { Platform::SceneObject::Create("Heartbeat").AddComponent<Heartbeat>(); });
    // Development: every drawable kind on one screen.
    Platform::SceneManager::Register(90, "Gallery", BuildGalleryScene);
    // Development: controls, a list and movable items to try input on.
    Platform::SceneManager::Register(91, "Playground", BuildPlaygroundScene);
    Game::RegisterIngameScene(Game::BuildIngameToolsUI);
}

}  // namespace CakeDay
