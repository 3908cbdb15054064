// The boot's last step behind the cover.
#include "app/BootHandOver.h"

#include "ads/AdsReferences.h"
#include "app/Age.h"
#include "app/LoadingStateManager.h"
#include "framework/ESceneName.h"
#include "framework/SceneTransitionHelper.h"
#include "platform/engine/Engine.h"

namespace Game {

void BootHandOver::Covered(bool ageShown) {
    auto& scenes = Platform::Engine::Current().Scenes();
    scenes.UnloadSceneAsync(static_cast<int>(PFramework::ESceneName::Idle));
    scenes.UnloadSceneAsync(static_cast<int>(PFramework::ESceneName::Loading));
    if (ageShown) {
        // The birth-year screen starts its timers once the loader has handed over to it.
        Age::SetIsShowing(true);
    } else if (LoadingStateManager* status = LoadingStateManager::Find()) {
        status->DestroySelf();
    }
    if (PFramework::SceneTransition* cover = PFramework::SceneTransitionHelper::Instance())
        cover->GoOut(nullptr);
}

void BootHandOver::Run(bool ageShown) {
    PFramework::SceneTransition* cover = PFramework::SceneTransitionHelper::Instance();
    if (cover)
        cover->GoIn([ageShown] { Covered(ageShown); });
    else
        Covered(ageShown);
    // App-open ads on every return from the background from now on, and the collapsible native.
    if (IAdsManager* ads = AdsReferences::Ads()) ads->SetCanShowAOA(true);
    if (ICollapNativeManager* native = AdsReferences::CollapNative()) native->ShowNative();
}

}  // namespace Game
