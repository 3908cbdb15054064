// The native slot's listener on the event bus.
#include "ads/PubscaleADSListener.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/NativeAdHolder.h"
#include "framework/Messenger.h"
#include "platform/engine/SceneObject.h"

namespace Game {

// Connects a native ad slot to the event bus. The SDK-ready event triggers the slot's request, and
// popup events maintain a list of open popup names that decides whether the slot is blocked. Start
// also handles an SDK that was ready earlier.
void PubscaleADSListener::Start() {
    MessengerBehaviour::Start();
    AdsManager* ads = AdsManager::Instance();
    // A missing ad manager is treated like native ads being off.
    if (!ads || !ads->GetNativeAdOnOff())
        for (auto& node : listDeactiveObj)
            if (node) node->SetActive(false);
    // Covers the case where the ready event was sent before this listener existed; waiting for it
    // alone would leave the slot empty.
    if (ads && ads->InitDone()) OnAdSdkInitialized();
}

void PubscaleADSListener::AddListener() {
    Messenger::AddListener(GameEvent::AdSdkInitialized,
                           Callback<>(this, &PubscaleADSListener::OnAdSdkInitialized));
    Messenger::AddListener(GameEvent::ShowPopup,
                           Callback<std::string>(this, &PubscaleADSListener::OnShowPopup));
    Messenger::AddListener(GameEvent::HidePopup,
                           Callback<std::string>(this, &PubscaleADSListener::OnHidePopup));
}

void PubscaleADSListener::RemoveListener() {
    // Each removal mirrors a registration in AddListener, so an event added there needs its
    // counterpart here.
    Messenger::RemoveListener(GameEvent::AdSdkInitialized,
                              Callback<>(this, &PubscaleADSListener::OnAdSdkInitialized));
    Messenger::RemoveListener(GameEvent::ShowPopup,
                              Callback<std::string>(this, &PubscaleADSListener::OnShowPopup));
    Messenger::RemoveListener(GameEvent::HidePopup,
                              Callback<std::string>(this, &PubscaleADSListener::OnHidePopup));
}

void PubscaleADSListener::OnAdSdkInitialized() {
    if (nativeAdHolder) nativeAdHolder->RequestNativeAd();
}

void PubscaleADSListener::OnShowPopup(std::string popName) {
    // Each name is kept once, so a popup announced twice is released by a single hide.
    if (std::find(listPopup.begin(), listPopup.end(), popName) == listPopup.end())
        listPopup.push_back(popName);
    if (!listPopup.empty() && nativeAdHolder) nativeAdHolder->BlockAD(true);
}

void PubscaleADSListener::OnHidePopup(std::string popName) {
    auto it = std::find(listPopup.begin(), listPopup.end(), popName);
    if (it != listPopup.end()) listPopup.erase(it);
    // Unblocks only when no popup is left: with A and B open, hiding A keeps the slot blocked and
    // hiding B frees it.
    if (listPopup.empty() && nativeAdHolder) nativeAdHolder->BlockAD(false);
}

}  // namespace Game
