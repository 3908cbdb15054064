// The mediation adapter: SDK calls, ad-view placement and the banner cycle.
#include "ads/MAX_Manager.h"

#include <chrono>

#include "ads/AdsCanvas.h"
#include "ads/GGCollabBanner.h"
#include "ads/GoogleADManager.h"
#include "analytics/FirebaseRemoteData.h"
#include "analytics/HandleAppsflyer.h"
#include "analytics/HandleFireBase.h"
#include "framework/PDebug.h"
#include "platform/Ads.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Screen.h"

namespace Game {

namespace {

// Runs the mediated interstitial, rewarded, banner and MREC ads next to the direct network's
// app-open ad and collapsible banner. Init starts the mediation SDK; its completion handler then
// initializes the direct network, whose two callbacks wire the app-open ad and enable the
// collapsible banner. Each callback-wiring method installs its handlers before it asks for the
// first ad. ShowInterstitial and ShowAOA refuse to start while interShowing, rewardShowing or
// aoaShowing is set. The banner cycle runs on two timers and one routine, which HideBanner and
// RefreshBanner cancel before anything new is started.
Platform::IMediationAds& Max() {
    return Platform::MediationAds::Backend();
}

// Converts by number alone, so both enums must give the same position the same value; renumbering
// one of them would move the ad without any error.
Platform::EAdViewPosition ViewPosition(EMRecPosition position) {
    return static_cast<Platform::EAdViewPosition>(static_cast<std::int32_t>(position));
}

}  // namespace

std::string MAX_Manager::COLLAP_AD_ID() const {
    return collabBanner ? collabBanner->COLLAP_AD_ID() : std::string();
}

// Bring-up -------------------------------------------------------------------------------------

void MAX_Manager::Init() {
    AdsManager::Init();
    // The boot and the consent step both ask; the network is started once.
    if (sdkStarted) return;
    // Set before Initialize is called, so a second Init that arrives while the SDK is still
    // starting already returns at the check above.
    sdkStarted = true;
    // The callback tests this reference before using it and does nothing once it is empty.
    Platform::Ref<MAX_Manager> self(this);
    Max().SetSdkKey(maxSdkKey);
    Max().Initialize([self] {
        if (self) self->OnSdkInitializedEvent();
    });
    (void)Max().ConsentFlowState();
}

// A completion that arrives with initDone already set is ignored, which keeps the direct network
// from being initialized again. gdprDone is set before the base handler runs, so code called from
// there already sees it.
void MAX_Manager::OnSdkInitializedEvent() {
    if (initDone) return;
    gdprDone = true;
    AdsManager::OnSdkInitializedEvent();
    Platform::Ref<MAX_Manager> self(this);
    GoogleADManager::Initialize(aoaID, "", imageInterID,
                                {[self] {
                                     if (self) self->InitAOACallback();
                                 },
                                 [self] {
                                     if (self) self->InitCollabBanner();
                                 }});
}

void MAX_Manager::InitCollabBanner() {
    if (collabBanner) collabBanner->SetInitDone(true);
}

// Callback wiring ------------------------------------------------------------------------------

namespace {

// One paid impression of a mediated format.
std::function<void(const Platform::AdInfo&)> Paid(const char* format) {
    // The lambda keeps only the pointer to the format word, so callers must pass text that
    // outlives the handler, as the string literals here do. The manager is looked up when the
    // payment arrives; with no instance the impression is dropped.
    return [format](const Platform::AdInfo& info) {
        if (AdsManager* ads = AdsManager::Instance())
            ads->OnAdRevenuePaidEvent(RevalueInfor(EMediationNetworkType::ApplovinMax,
                                                   info.networkName, info.adUnitId, format,
                                                   info.revenue, "USD"));
    };
}

}  // namespace

// Fills one event set, hands it over with SetEvents and only then schedules the load, so the first
// result already finds its handlers. The handlers drop the ad info and pass on just the event or
// its error code.
void MAX_Manager::InitInterstitialCallback() {
    Platform::Ref<MAX_Manager> self(this);
    Platform::MediationAdEvents events;
    events.loaded = [self](const Platform::AdInfo& info) {
        PFramework::PDebug::Log("Interstitial loaded: revenue " + std::to_string(info.revenue) +
                                " (" + info.revenuePrecision + ")");
        if (self) self->OnInterstitialLoadedEvent();
    };
    events.loadFailed = [self](const std::string&, int code) {
        if (self) self->OnInterstitialLoadFailedEvent(code);
    };
    events.displayed = [self](const Platform::AdInfo&) {
        if (self) self->OnInterstitialDisplayedEvent();
    };
    events.displayFailed = [self](int code, const Platform::AdInfo&) {
        if (self) self->OnInterstitialDisplayFailedEvent(code);
    };
    events.clicked = [self](const Platform::AdInfo&) {
        if (self) self->OnInterstitialClickedEvent();
    };
    events.hidden = [self](const Platform::AdInfo&) {
        if (self) self->OnInterstitialHiddenEvent();
    };
    events.revenuePaid = Paid("Interstitial");
    Max().SetEvents(Platform::EAdFormat::Interstitial, std::move(events));
    // The first interstitial request waits 0.5 s and the first rewarded one 1.5 s, so when both
    // formats are wired together their requests go out about a second apart.
    Schedule(0.5f, [this] { LoadInterstitial(); });
}

void MAX_Manager::InitRewardedCallback() {
    Platform::Ref<MAX_Manager> self(this);
    Platform::MediationAdEvents events;
    events.loaded = [self](const Platform::AdInfo&) {
        if (self) self->OnRewardedLoadedEvent();
    };
    events.loadFailed = [self](const std::string&, int code) {
        if (self) self->OnRewardedLoadFailedEvent(code);
    };
    events.displayFailed = [self](int code, const Platform::AdInfo&) {
        if (self) self->OnRewardedDisplayFailedEvent(code);
    };
    events.displayed = [self](const Platform::AdInfo&) {
        if (self) self->OnRewardedDisplayedEvent();
    };
    events.clicked = [self](const Platform::AdInfo&) {
        if (self) self->OnRewardedClickedEvent();
    };
    events.hidden = [self](const Platform::AdInfo&) {
        if (self) self->OnRewardedHiddenEvent();
    };
    // The reward's label and amount are ignored: what the player gets is decided by the callback
    // given to ShowRewarded.
    events.rewardReceived = [self](const std::string&, int, const Platform::AdInfo&) {
        if (self) self->OnAdReceivedRewardEvent();
    };
    events.revenuePaid = Paid("Rewarded");
    Max().SetEvents(Platform::EAdFormat::Rewarded, std::move(events));
    Schedule(1.5f, [this] { LoadRewarded(); });
}

void MAX_Manager::InitBannerCallback() {
    Platform::Ref<MAX_Manager> self(this);
    Platform::MediationAdEvents events;
    events.loaded = [self](const Platform::AdInfo&) {
        if (self) self->OnBannerLoadedEvent();
    };
    events.loadFailed = [self](const std::string&, int code) {
        if (self) self->OnBannerLoadFailedEvent(code);
    };
    events.revenuePaid = Paid("Banner");
    Max().SetEvents(Platform::EAdFormat::Banner, std::move(events));
    LoadBanner();
}

// The view is created as soon as the handlers are in place. Creation depends on the unit id and
// position only; the remote switch is tested later, in LoadMREC and ShowMREC.
void MAX_Manager::InitMRECCallback() {
    Platform::Ref<MAX_Manager> self(this);
    Platform::MediationAdEvents events;
    events.loaded = [self](const Platform::AdInfo&) {
        if (self) self->OnMRECLoadedEvent();
    };
    events.loadFailed = [self](const std::string&, int code) {
        if (self) self->OnMRECLoadFailedEvent(code);
    };
    events.revenuePaid = Paid("MRec");
    Max().SetEvents(Platform::EAdFormat::MRec, std::move(events));
    CreateMREC();
}

// The GA_AOA handlers are static, so calling this again replaces the earlier ones. The load comes
// last, when all four are set.
void MAX_Manager::InitAOACallback() {
    Platform::Ref<MAX_Manager> self(this);
    GA_AOA::OnAdDisplayFailedEvent = [self](const std::string& code) {
        if (!self) return;
        // A failed display also counts as the first app-open ad being dealt with, so ShowFirstAOA
        // returns at once from here on.
        self->aoaShowSuccess = true;
        self->OnAOAFailedEvent(code);
        if (self->adsCanvas) self->adsCanvas->HideCanvas();
    };
    GA_AOA::OnAdHiddenEvent = [self] {
        if (!self) return;
        // Cleared before the next load is requested, so interstitials and app-open ads are no
        // longer refused because of the ad that just closed.
        self->aoaShowing = false;
        self->aoaShowSuccess = true;
        self->LoadAOA();
        if (self->adsCanvas) self->adsCanvas->HideCanvas();
    };
    GA_AOA::OnAdLoadedEvent = [self] {
        if (self) self->OnAOALoadedEvent();
    };
    // A load failure shares OnAOAFailedEvent with a display failure but leaves aoaShowSuccess and
    // the cover alone, since no ad was being shown.
    GA_AOA::OnAdLoadFailedEvent = [self](const std::string& code) {
        if (self) self->OnAOAFailedEvent(code);
    };
    LoadAOA();
}

// Loads ----------------------------------------------------------------------------------------

void MAX_Manager::LoadInterstitial() {
    Max().LoadInterstitial(interID);
}

void MAX_Manager::LoadRewarded() {
    if (!rewardedID.empty()) Max().LoadRewardedAd(rewardedID);
}

void MAX_Manager::LoadAOA() {
    GA_AOA::LoadAd();
}

void MAX_Manager::LoadMREC() {
    if (!mrecID.empty() && FirebaseRemoteData::MREC_AD_ON_OFF()) Max().LoadMRec(mrecID);
}

void MAX_Manager::LoadBanner() {
    if (bannerID.empty() || !FirebaseRemoteData::BANNER_AD_ON_OFF()) return;
    Max().CreateBanner(bannerID, Platform::EAdViewPosition::BottomCenter);
    // Portrait gets a non-adaptive banner on opaque black, landscape an adaptive one on a
    // transparent background. The orientation is read only here, so a later rotation does not
    // change these settings until LoadBanner runs again.
    bool portrait = IsPortrait();
    Max().SetBannerExtraParameter(bannerID, kAdaptiveBanner, portrait ? "false" : "true");
    Max().SetBannerBackgroundColor(
        bannerID, portrait ? Platform::Color{0, 0, 0, 1} : Platform::Color{0, 0, 0, 0});
}

// Full-screen ads ------------------------------------------------------------------------------

void MAX_Manager::ShowInterstitial(const std::string& placement, bool useCounter,
                                   bool ignoreCapping) {
    if (interID.empty() || !FirebaseRemoteData::INTER_AD_ON_OFF()) return;
    // A request that does not count is dropped only if it also respects capping; with
    // ignoreCapping true it goes on.
    if (!useCounter && !ignoreCapping) return;
    if (interShowing || rewardShowing || aoaShowing) return;
    // Stored before the capping check because the time-limit event below reports it too.
    placementInter = placement;
    // The three attribution events mark how far a request got: asked for, past capping, ad
    // available. With ignoreCapping the second one is sent without any time being compared.
    HandleAppsflyer::LogEventWithName(HandleAppsflyer::AF_INTERS_CALL_SHOW);
    if (!ignoreCapping) {
        // The cast drops fractions of a second: with a limit of 30, a request after 29.9 s counts
        // as 29 and is refused, while one after exactly 30 s passes.
        auto since = std::chrono::duration_cast<std::chrono::seconds>(Platform::Clock::Now() -
                                                                      timeCloseIntersAds);
        if (since.count() < GetInterAdCampingTime()) {
            HandleFireBase::LogEventWithParameter(
                HandleFireBase::AD_INTER_TIME_LIMIT,
                {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, placementInter)});
            return;
        }
    }
    HandleAppsflyer::LogEventWithName(HandleAppsflyer::AF_INTERS_PASSED_CAPPING_TIME);
    if (!Max().IsInterstitialReady(interID)) return;
    HandleAppsflyer::LogEventWithName(HandleAppsflyer::AF_INTERS_AVAILABLE);
    // Raised before the SDK call, so any other full-screen request made while the ad is opening is
    // already refused.
    interShowing = true;
    Max().ShowInterstitial(interID, placementInter);
}

void MAX_Manager::ShowRewarded(Action reward, const std::string& placement, Action onNoADS) {
    placementReward = placement;
    callbackReward = std::move(reward);
    if (rewardedID.empty()) return;
    // Test mode grants the reward directly, without showing an ad or sending attribution events.
    if (isTestReward) {
        if (callbackReward) callbackReward();
        return;
    }
    HandleAppsflyer::LogEventWithName(HandleAppsflyer::AF_REWARDED_CALL_SHOW);
    if (Max().IsRewardedAdReady(rewardedID)) {
        HandleAppsflyer::LogEventWithName(HandleAppsflyer::AF_REWARDED_AVAILABLE);
        rewardShowing = true;
        Max().ShowRewardedAd(rewardedID);
        return;
    }
    // Runs only when no ad is ready at the time of the call; a failure while displaying arrives
    // through OnRewardedDisplayFailedEvent instead.
    if (onNoADS) onNoADS();
}

bool MAX_Manager::IsRewardedAdReady() {
    return !rewardedID.empty() && Max().IsRewardedAdReady(rewardedID);
}

// The first parameter is unnamed, so the caller's value has no effect here.
void MAX_Manager::ShowAOA(bool, bool withLoading) {
    if (interShowing || rewardShowing || !FirebaseRemoteData::OPEN_AD_ON_OFF() || aoaShowing ||
        !GA_AOA::IsAppOpenAdAvailable())
        return;
    // Set before the cover goes up, so an interstitial or a second app-open ad cannot start while
    // the cover is waiting.
    aoaShowing = true;
    if (!withLoading || !adsCanvas) {
        GA_AOA::ShowAd();
        return;
    }
    Platform::Ref<MAX_Manager> self(this);
    adsCanvas->ShowCanvas(bannerShowing, mrecShowing, [self] {
        if (!self) return;
        // The ad may have expired or gone during the cover's second: then nothing will close
        // it, so the state and the cover are cleared here instead of waiting forever.
        if (!GA_AOA::IsAppOpenAdAvailable()) {
            self->aoaShowing = false;
            if (self->adsCanvas) self->adsCanvas->HideCanvas();
            return;
        }
        GA_AOA::ShowAd();
    });
}

// aoaShowSuccess means the first app-open step is finished, not that an ad was seen. If an ad is
// shown, the hidden or display-failed handler sets it later; if the switch is off or no ad is
// available, it is set here at once.
void MAX_Manager::ShowFirstAOA() {
    if (aoaShowSuccess) return;
    if (FirebaseRemoteData::OPEN_AD_ON_OFF()) {
        if (aoaShowing) return;
        if (GA_AOA::IsAppOpenAdAvailable()) {
            aoaShowing = true;
            GA_AOA::ShowAd();
            return;
        }
    }
    aoaShowSuccess = true;
}

void MAX_Manager::ShowImageInter(std::function<void()> callback) {
    GA_Inter::ShowAd(std::move(callback));
}

void MAX_Manager::OnApplicationPause(bool paused) {
    if (paused) {
        onPauseCount += 1;
        timeOutGame = Platform::Clock::Now();
        return;
    }
    // Coming back to the foreground asks for an app-open ad behind the cover; ShowAOA still
    // applies its own checks.
    if (canShowAOA) ShowAOA(false, true);
}

// MREC -----------------------------------------------------------------------------------------

void MAX_Manager::CreateMREC() {
    if (mrecID.empty()) return;
    // Only these two positions create a view; with any other value nothing is created.
    if (mrecPosition == EMRecPosition::BottomCenter) {
        Max().CreateMRec(mrecID, Platform::EAdViewPosition::BottomCenter);
    } else if (mrecPosition == EMRecPosition::TopCenter) {
        float density = Max().ScreenDensity();
        // Guards the divisions below against a zero or negative density.
        if (density <= 0) density = 1;
        // Converts half the pixel width to density-independent units, then steps back half of the
        // 300-unit MREC width to centre it. For a width of 1080 and density 3 that is 540 / 3 -
        // 150 = 30, leaving 30 units on each side of a 360-unit screen.
        float x = static_cast<float>(Platform::Screen::Width() / 2) / density - 150.0f;
        float y = 100.0f / density;
        Max().CreateMRec(mrecID, x, y);
    }
}

void MAX_Manager::ShowMREC() {
    if (mrecID.empty() || !FirebaseRemoteData::MREC_AD_ON_OFF()) return;
    mrecShowing = true;
    Max().ShowMRec(mrecID);
}

void MAX_Manager::HideMREC() {
    if (mrecID.empty()) return;
    mrecShowing = false;
    Max().HideMRec(mrecID);
}

void MAX_Manager::UpdateMRecPosition(EMRecPosition position) {
    Max().UpdateMRecPosition(mrecID, ViewPosition(position));
}

// Banner cycle ---------------------------------------------------------------------------------

void MAX_Manager::ShowBanner() {
    // Repeated calls return until HideBanner clears the flag, so they cannot restart a cycle that
    // is already running.
    if (bannerShowing) return;
    bannerShowing = true;
    if (bannerID.empty() || !FirebaseRemoteData::BANNER_AD_ON_OFF()) return;
    // With the collapsible banner switched off, the mediated banner simply stays up: neither timer
    // is started.
    if (!FirebaseRemoteData::COLLAP_AD_ON_OFF()) {
        ShowMaxBanner();
        return;
    }
    // The collapsible banner opens the cycle and the mediated one replaces it when the timer
    // fires. With an auto-close time of 20 s and a refresh time of 30 s, the collapsible banner
    // has seconds 0 to 20, the mediated one 20 to 50, and then RefreshBanner starts over.
    if (collabBanner) collabBanner->LoadBanner();
    CancelScheduled(showMaxBannerAndRefreshTimer);
    showMaxBannerAndRefreshTimer =
        Schedule(static_cast<float>(FirebaseRemoteData::TIME_AUTO_CLOSE_COLLAP_BANNER()), [this] {
            // The id is cleared once the timer has fired, so a later CancelScheduled is not given
            // a finished timer.
            showMaxBannerAndRefreshTimer = 0;
            ShowMaxBannerAndRefresh();
        });
}

void MAX_Manager::ShowMaxBannerAndRefresh() {
    if (collabBanner) collabBanner->HideBanner();
    Max().ShowBanner(bannerID);
    CancelScheduled(refreshBannerTimer);
    refreshBannerTimer =
        Schedule(static_cast<float>(FirebaseRemoteData::TIME_REFRESH_BANNER()), [this] {
            refreshBannerTimer = 0;
            RefreshBanner();
        });
}

Platform::Routine MAX_Manager::RefreshSequence() {
    // Must come before ShowBanner: it clears bannerShowing, without which ShowBanner would return
    // immediately.
    HideBanner();
    // Waits about three frames, measured by the latest one: at 60 frames per second 3 * 0.0167 is
    // roughly 0.05 s. Unscaled time keeps the wait running while the game's time scale is zero.
    co_await Platform::WaitForSecondsRealtime(3.0f * Platform::Time::UnscaledDeltaTime());
    refreshSequence = 0;
    ShowBanner();
}

void MAX_Manager::RefreshBanner() {
    // Drops a refresh still in its wait, so two sequences never run side by side.
    CancelScheduled(refreshSequence);
    refreshSequence = StartRoutine(RefreshSequence());
}

// Cancels both timers so that neither brings a banner back after the hide, and hides both banners
// because either may be the current one.
void MAX_Manager::HideBanner() {
    bannerShowing = false;
    CancelScheduled(showMaxBannerAndRefreshTimer);
    CancelScheduled(refreshBannerTimer);
    Max().HideBanner(bannerID);
    if (collabBanner) collabBanner->HideBanner();
}

void MAX_Manager::ShowMaxBanner() {
    if (collabBanner) collabBanner->HideBanner();
    Max().ShowBanner(bannerID);
}

}  // namespace Game
