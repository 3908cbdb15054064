// The collapsible native manager's panel and ad units.
#include "ads/CollapNativeManager.h"

#include "ads/AdsManager.h"
#include "ads/CollapNativePanel.h"
#include "platform/Ads.h"
#include "platform/engine/SceneObject.h"

namespace Game {

// Connects the scene's native-ad manager with AdsReferences, hands loaded ads to the panel on
// screen and destroys that panel on hide or refresh. Awake and OnDestroy act on the shared
// reference only for the object that `instance` names, so a duplicate cannot replace or clear it.
void CollapNativeManager::Awake() {
    SceneSingleton<CollapNativeManager>::Awake();
    if (instance.Get() == this) AdsReferences::SetCollapNative(this);
}

void CollapNativeManager::OnDestroy() {
    if (instance.Get() == this && AdsReferences::CollapNative() == this)
        AdsReferences::SetCollapNative(nullptr);
    SceneSingleton<CollapNativeManager>::OnDestroy();
}

std::string CollapNativeManager::GetNativeID() {
    std::string id = nativeIDs[static_cast<size_t>(nativeIndex)];
    // Steps on after the current unit is read: with four units the index runs 0, 1, 2, 3 and back
    // to 0.
    nativeIndex = (nativeIndex + 1) % static_cast<int>(nativeIDs.size());
    return id;
}

void CollapNativeManager::HandleAdFailedToLoad(int) {
    loadFailCount += 1;
}

void CollapNativeManager::HandleNativeAdLoaded(std::shared_ptr<Platform::INativeAd> ad) {
    // A successful load ends the run of failures, even when there is no panel to show the ad.
    loadFailCount = 0;
    CollapNativePanel* panel = collapNativeOnScene.Get();
    if (!panel || !ad) return;
    panel->ShowAd(ad);
    std::string id = _nativeID;
    ad->onPaid = [id](const Platform::AdValue& value) {
        AdsManager::OnDirectAdPaid(value, id, "Native");
    };
}

Platform::Routine CollapNativeManager::Refresh() {
    HideNative();
    co_await Platform::EndOfFrame();
}

void CollapNativeManager::RefreshNaitve() {
    StartRoutine(Refresh());
}

void CollapNativeManager::HideNative() {
    if (CollapNativePanel* panel = collapNativeOnScene.Get())
        Platform::SceneObject::Destroy(&panel->GetObject());
    collapNativeOnScene.Reset();
}

}  // namespace Game
