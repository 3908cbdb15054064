// The collapsible banner's view lifecycle.
#include "ads/GGCollabBanner.h"

#include "ads/AdsManager.h"
#include "analytics/FirebaseRemoteData.h"
#include "framework/PDebug.h"
#include "platform/Ads.h"

namespace Game {

// Runs the life of a single banner view: LoadBanner creates one if none is held, requests an ad
// and shows it, and HideBanner destroys it. Nothing loads until `initDone` is set. Callbacks are
// attached on creation, before LoadAd, so an early result finds them in place.
void GGCollabBanner::LoadBanner() {
    if (!initDone) return;
    if (!_bannerView) CreateBannerView();
    if (!_bannerView) return;
    _bannerView->LoadAd({{"collapsible", "bottom"}});
    _bannerView->Show();
}

void GGCollabBanner::CreateBannerView() {
    if (_bannerView) DestroyBanner();
    _bannerView = Platform::DirectAds::Backend().CreateBannerView(
        FirebaseRemoteData::COLLAP_AD_ID(), Platform::EAdViewPosition::BottomCenter);
    if (!_bannerView) return;
    _bannerView->onLoaded = [] {};
    _bannerView->onLoadFailed = [](int) {
        // The mediated banner takes the place of the failed collapsible one.
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowMaxBanner();
    };
    // A copy, so the paid callback does not depend on this component still being there.
    std::string id = bannerID;
    _bannerView->onPaid = [id](const Platform::AdValue& value) {
        AdsManager::OnDirectAdPaid(value, id, "Banner");
    };
}

void GGCollabBanner::ShowBanner() {
    // Records the wish even when there is no view; the view itself comes from LoadBanner.
    callShow = true;
    if (_bannerView) _bannerView->Show();
}

void GGCollabBanner::HideBanner() {
    callShow = false;
    if (_bannerView) DestroyBanner();
}

void GGCollabBanner::DestroyBanner() {
    if (!_bannerView) return;
    PFramework::PDebug::Log("Destroying banner view.");
    _bannerView->Destroy();
    _bannerView.reset();
}

}  // namespace Game
