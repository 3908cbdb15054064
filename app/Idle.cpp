// The Idle scene's component.
#include "app/Idle.h"

#include "framework/ESceneName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/Screen.h"

namespace Game {

// Applies the log and screen settings in Awake, before Start schedules the loading scene, so both
// already hold when that scene arrives.
void Idle::Awake() {
    if (!logEnabled) Platform::Log::SetLevel(Platform::ELogLevel::None);
    Platform::Screen::SetKeepAwake(true);
}

void Idle::Start() {
    Invoke(
        [] {
            // Additive, so this scene stays loaded beside the loading scene.
            Platform::Engine::Current().Scenes().LoadScene(
                static_cast<int>(PFramework::ESceneName::Loading),
                Platform::LoadSceneMode::Additive);
        },
        kLoadingDelay);
}

}  // namespace Game
