// The native ad slot's request, cache use and blocking.
#include "ads/NativeAdHolder.h"

#include "ads/AdsManager.h"
#include "ads/DynamicADFormatHandle.h"
#include "ads/GNativeAdStack.h"
#include "analytics/FirebaseRemoteData.h"
#include "framework/PDebug.h"
#include "platform/Ads.h"
#include "platform/engine/SceneObject.h"

namespace Game {

// Fills one native ad slot and switches between its loading node and its ad node. A request takes
// the placement's cached ad or loads one; both ways end in RegisterAD, which binds the ad, and
// ShowAd, which reveals it unless the slot is blocked. Awake sets the starting state with the
// loading node visible.
void NativeAdHolder::Awake() {
    if (gLoading) gLoading->SetActive(true);
    if (gAD) gAD->SetActive(false);
}

void NativeAdHolder::ShowAd() {
    // An ad that arrives while the slot is blocked stays hidden; BlockAD(false) reveals it later
    // through the cache.
    if (blockAd) return;
    if (gLoading) gLoading->SetActive(false);
    if (gAD) gAD->SetActive(true);
}

void NativeAdHolder::RequestNativeAd() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->GetNativeAdOnOff()) return;
    if (const GNativeAdInfor* cached = GNativeAdStack::GetNativeAdInfor(placement)) {
        nativeAd = cached->NativeAd;
        RegisterAD();
        ShowAd();
        return;
    }
    Platform::Ref<NativeAdHolder> self(this);
    Platform::DirectAds::Backend().LoadNativeAd(
        FirebaseRemoteData::NATIVE_AD_ID(),
        [self](std::shared_ptr<Platform::INativeAd> ad) {
            if (self) self->HandleNativeAdLoaded(std::move(ad));
        },
        [self](int code) {
            if (self) self->HandleAdFailedToLoad(code);
        });
}

void NativeAdHolder::HandleNativeAdLoaded(std::shared_ptr<Platform::INativeAd> ad) {
    if (!ad) return;
    // Another slot of the placement may have been first: the cached ad is the one shown.
    GNativeAdStack::AddNativeAdInfor(placement, ad);
    nativeAd = GNativeAdStack::GetNativeAdInfor(placement)->NativeAd;
    // Only the ad that ended up in the cache gets the paid handler; one that lost to an earlier ad
    // is not shown by this slot. The unit id is copied, so payments report the id read at this
    // point.
    if (nativeAd == ad) {
        std::string id = FirebaseRemoteData::NATIVE_AD_ID();
        ad->onPaid = [id](const Platform::AdValue& value) {
            AdsManager::OnDirectAdPaid(value, id, "Native");
        };
    }
    RegisterAD();
    ShowAd();
}

void NativeAdHolder::HandleAdFailedToLoad(int errorCode) {
    PFramework::PDebug::Log("Native ad failed to load for " + placement + ": error " +
                            std::to_string(errorCode));
}

void NativeAdHolder::BlockAD(bool val) {
    blockAd = val;
    // Unblocked, the ad node shows once the placement has an ad; until then the loading node.
    bool showAd = !val && GNativeAdStack::GetNativeAdInfor(placement) != nullptr;
    // Exactly one of the two nodes is active: blocked, or unblocked without a cached ad, means
    // loading.
    if (gLoading) gLoading->SetActive(!showAd);
    if (gAD) gAD->SetActive(showAd);
}

void NativeAdHolder::RegisterAD() {
    if (dynamicAD && nativeAd) dynamicAD->RegisterAD(*this);
}

}  // namespace Game
