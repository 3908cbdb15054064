// The click actions of the ready-made buttons.
#include "framework/Buttons.h"

#include "framework/PConfig.h"
#include "framework/PopupHelper.h"
#include "framework/SceneTransitionHelper.h"
#include "platform/UrlOpener.h"
#include "platform/engine/Log.h"

namespace PFramework {

void ButtonLoadScene::Button_OnClicked() {
    // A click that arrives while a scene change is running is dropped, not queued, so it can't
    // request a second load.
    if (SceneTransition::SceneChangeUnderWay()) return;
    SceneTransitionHelper::Load(_sceneIndex);
}

void ButtonOpenPopup::Button_OnClicked() {
    PopupBehaviour* popup = PopupHelper::Create(_popup);
    // Without a popup, neither the listeners nor HandleSpawnPopup run, so both can rely on a
    // non-null pointer.
    if (!popup) return;
    // Listeners hear of the popup before the subclass hook does.
    OnSpawnPopup.Invoke(popup);
    HandleSpawnPopup(popup);
}

void ButtonOpenURL::Button_OnClicked() {
    Platform::UrlOpener::OpenURL(_strURL);
}

void ButtonRate::Button_OnClicked() {
    std::string url = Platform::UrlOpener::StorePageUrl(PConfig::AppID());
    // An empty address means no store page could be formed from the configured id, so the opener
    // isn't called.
    if (url.empty()) {
        Platform::Log::Warning("ButtonRate: the app id is not a package identifier");
        return;
    }
    Platform::UrlOpener::OpenURL(url);
}

void ButtonReloadScene::Button_OnClicked() {
    SceneTransitionHelper::Reload();
}

}  // namespace PFramework
