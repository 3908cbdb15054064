// Bring-up of the direct network and its app-open and image-interstitial holders.
#include "ads/GoogleADManager.h"

#include "ads/AdsManager.h"
#include "framework/PDebug.h"
#include "platform/Ads.h"
#include "platform/engine/Clock.h"
#include "platform/engine/ProcessState.h"

namespace Game {

// Starts the direct network and keeps at most one app-open ad and one interstitial, each handled
// through callbacks on static state. Unit ids are stored only once the network is up, and before
// the interstitial load and the `onLoads` actions, which may need them. The app-open ad is not
// requested here; that is left to callers of GA_AOA::LoadAd.
void GoogleADManager::Initialize(const std::string& aoaID, const std::string&,
                                 const std::string& interImageID,
                                 std::vector<std::function<void()>> onLoads) {
    // The network's state and the ads it holds belong to this game.
    Platform::ProcessState::Note(&GoogleADManager::Reset);
    Platform::IDirectAds& network = Platform::DirectAds::Backend();
    // Everything is captured by value, because the callback may run after Initialize has returned.
    network.Initialize([aoaID, interImageID, onLoads = std::move(onLoads)] {
        _isInitialized = true;
        GA_AOA::Initialize(aoaID);
        GA_Inter::Initialize(interImageID);
        GA_Inter::LoadAd();
        for (const auto& action : onLoads)
            if (action) action();
    });
    network.SetRaiseAdEventsOnMainThread(true);
    network.SetIOSAppPauseOnBackground(true);
}

void GoogleADManager::Reset() {
    _isInitialized = false;
    GA_AOA::Reset();
    GA_Inter::Reset();
}

// App-open -------------------------------------------------------------------------------------

void GA_AOA::LoadAd() {
    // The old ad goes before the request, so no app-open ad is available until the answer arrives.
    if (_appOpenAd) DestroyAd();
    Platform::DirectAds::Backend().LoadAppOpenAd(_adUnitId, &GA_AOA::OnAppOpenAdLoad);
}

void GA_AOA::OnAppOpenAdLoad(std::shared_ptr<Platform::IFullScreenAd> ad, int error) {
    if (ad && error == 0) {
        // A late answer for an ad asked for before the last one replaces it.
        if (_appOpenAd && _appOpenAd != ad) _appOpenAd->Destroy();
        _appOpenAd = std::move(ad);
        // An ad loaded at 10:00 can be shown until just before 14:00; at 14:00 exactly it counts
        // as expired.
        _expireTime = Platform::Clock::Now() + TIMEOUT;
        // Handlers come before the loaded hook, since that hook may show the ad at once.
        RegisterEventHandlers(*_appOpenAd);
        if (OnAdLoadedEvent) OnAdLoadedEvent();
        return;
    }
    if (OnAdLoadFailedEvent) OnAdLoadFailedEvent(std::to_string(error));
}

void GA_AOA::RegisterEventHandlers(Platform::IFullScreenAd& ad) {
    ad.onPaid = [](const Platform::AdValue& value) {
        AdsManager::OnDirectAdPaid(value, _adUnitId, "AOA");
    };
    ad.onClosed = [] {
        // Cleared before the hook runs, so the hook already sees that no app-open ad is on screen.
        isShowingAppOpenAd = false;
        if (OnAdHiddenEvent) OnAdHiddenEvent();
    };
    ad.onShowFailed = [](int code) {
        isShowingAppOpenAd = false;
        if (OnAdDisplayFailedEvent) OnAdDisplayFailedEvent(std::to_string(code));
        // Dropped, not destroyed: the network releases a failed ad itself.
        _appOpenAd.reset();
    };
}

bool GA_AOA::IsAppOpenAdAvailable() {
    return !isShowingAppOpenAd && _appOpenAd && Platform::Clock::Now() < _expireTime;
}

void GA_AOA::ShowAd() {
    if (!IsAppOpenAdAvailable()) return;
    // Set before Show, so that a failure reported during the call can clear it and is not
    // overwritten afterwards.
    isShowingAppOpenAd = true;
    // Held while it shows: its events may drop it.
    std::shared_ptr<Platform::IFullScreenAd> ad = _appOpenAd;
    ad->Show();
}

void GA_AOA::DestroyAd() {
    if (!_appOpenAd) return;
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void GA_AOA::Reset() {
    OnAdDisplayFailedEvent = nullptr;
    OnAdHiddenEvent = nullptr;
    OnAdLoadedEvent = nullptr;
    OnAdLoadFailedEvent = nullptr;
    _appOpenAd.reset();
    _expireTime = Clock::time_point::max();
    _adUnitId.clear();
    isShowingAppOpenAd = false;
}

// Image interstitial ---------------------------------------------------------------------------

void GA_Inter::LoadAd() {
    // Without a unit id nothing is requested, and with no ad held ShowAd runs its callback
    // straight away.
    if (_adUnitId.empty()) return;
    Platform::DirectAds::Backend().LoadInterstitialAd(
        _adUnitId, [](std::shared_ptr<Platform::IFullScreenAd> ad, int error) {
            // A failed load leaves nothing held; the next close asks again.
            if (!ad || error != 0) return;
            // Two requests can be under way together; the later answer replaces the ad of the
            // earlier one.
            if (_interstitialAd) DestroyAd();
            _interstitialAd = std::move(ad);
            RegisterEventHandlers(*_interstitialAd);
        });
}

void GA_Inter::RegisterEventHandlers(Platform::IFullScreenAd& ad) {
    ad.onPaid = [](const Platform::AdValue& value) {
        AdsManager::OnDirectAdPaid(value, _adUnitId, "Interstitial");
    };
    auto finished = [] {
        // Taken out before it is called, because the callback may itself call ShowAd and store a
        // new one, which clearing afterwards would lose.
        auto callback = std::move(callbackInter);
        callbackInter = nullptr;
        // The shown ad is spent; the next one is asked for at once.
        DestroyAd();
        LoadAd();
        if (callback) callback();
    };
    ad.onClosed = finished;
    ad.onShowFailed = [finished](int) { finished(); };
}

void GA_Inter::ShowAd(std::function<void()> callback) {
    callbackInter = std::move(callback);
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        // The local copy keeps the ad alive if it finishes during Show, when `finished` drops the
        // shared one.
        std::shared_ptr<Platform::IFullScreenAd> ad = _interstitialAd;
        ad->Show();
        return;
    }
    // The same take-out-first order as in `finished`, so the caller goes on even when there is no
    // ad to show.
    auto now = std::move(callbackInter);
    callbackInter = nullptr;
    if (now) now();
}

void GA_Inter::DestroyAd() {
    if (!_interstitialAd) return;
    PFramework::PDebug::Log("Destroying interstitial ad.");
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void GA_Inter::Reset() {
    _interstitialAd.reset();
    callbackInter = nullptr;
    _adUnitId.clear();
}

}  // namespace Game
