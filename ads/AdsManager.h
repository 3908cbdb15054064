// The single entry point through which the game asks for ads and through which every ad
// network's outcome passes. The base owns what no network decides: the pacing flags (which
// full-screen ad is up, whether an app-open ad may come now, whether this launch's first
// app-open chance is dealt with), the reload schedule after failed loads, the launch counters,
// the analytics and attribution events of every outcome and the forwarding of paid impressions
// to both services. The network operations are the adapter's (MAX_Manager). One instance lives
// for the whole process (AdsManagers makes it before the first scene).
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "ads/AdsReferences.h"
#include "ads/RevalueInfor.h"
#include "framework/SceneSingleton.h"
#include "platform/engine/Ref.h"

namespace Platform {
struct AdValue;
}  // namespace Platform

namespace Game {

class AdsCanvas;

class AdsManager : public PFramework::SceneSingleton<AdsManager>, public IAdsManager {
public:
    static constexpr const char* FullTypeName = "Game.AdsManager";

    // Preference keys of the launch counters.
    static constexpr const char* OPEN_GAME_COUNT = "OpenGameCount";
    static constexpr const char* AD_DATE_KEY = "AD_DATE_KEY";
    static constexpr const char* AD_DAY_COUNT_KEY = "AD_DAY_COUNT_KEY";
    static constexpr const char* AD_OPEN_COUNT_KEY = "AD_OPEN_COUNT_KEY";

    // Reload counters at start and after a successful load.
    static constexpr int kFullScreenRetryStart = 2;
    static constexpr int kViewRetryStart = 0;
    // Seconds after a closed interstitial or rewarded ad before its state clears and it reloads.
    static constexpr float kAfterCloseDelay = 0.5f;

    using Action = std::function<void()>;
    using TimePoint = std::chrono::system_clock::time_point;

    // Scene data and settings.
    Platform::Ref<AdsCanvas> adsCanvas;
    bool isTestReward = false;
    std::string aoaID;
    std::string mrecID;
    std::string nativeID;
    std::string imageInterID;

    // Read-only state.
    bool IsNonOrganicUser() const { return isNonOrganicUser; }
    bool CanShowAOA() const { return canShowAOA; }
    EMRecPosition MRECPosition() const { return mrecPosition; }
    bool GdprDone() const override { return gdprDone; }
    bool InitDone() const { return initDone; }
    // An MREC has loaded, or MRECs are switched off remotely.
    bool IsMRECReady() const override;
    const std::string& ImageInterID() const { return imageInterID; }
    const std::string& MREC_ID() const { return mrecID; }
    virtual std::string COLLAP_AD_ID() const { return {}; }
    const std::string& AOA_ID() const { return aoaID; }
    const std::string& NATIVE_ID() const { return nativeID; }
    bool AoaShowSuccess() const override { return aoaShowSuccess; }
    bool IsPortrait() const;
    int OpenGameCount() const { return openGameCount; }
    int OnPauseCount() const { return onPauseCount; }
    bool AoaShowing() const { return aoaShowing; }
    bool InterShowing() const { return interShowing; }
    bool RewardShowing() const { return rewardShowing; }
    bool FullScreenAdShowing() const override {
        return aoaShowing || interShowing || rewardShowing;
    }
    int InterstitialRetryAttempt() const { return interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }
    int MrecRetryAttempt() const { return mrecRetryAttempt; }
    int AoaRetryAttempt() const { return aoaRetryAttempt; }
    TimePoint TimeCloseIntersAds() const { return timeCloseIntersAds; }
    TimePoint TimeOutGame() const { return timeOutGame; }
    const std::string& PlacementInter() const { return placementInter; }
    const std::string& PlacementReward() const { return placementReward; }

    void SetIsNonOrganicUser(bool value) { isNonOrganicUser = value; }
    void SetCanShowAOA(bool value) override { canShowAOA = value; }
    void SetMRECPosition(EMRecPosition position) override { mrecPosition = position; }
    void SetIsMRECReady(bool value) { isMRECReady = value; }
    void SetAoaShowSuccess(bool value) override { aoaShowSuccess = value; }

    // The remote native switch for this player (the "_paid" one for non-organic installs).
    bool GetNativeAdOnOff() const override;
    // Seconds between interstitials for this player.
    int GetInterAdCampingTime() const;
    static bool IsConnectionNetwork();

    // Starts the networks: resets the close times, takes the remote identifiers, logs
    // "init_ads". The adapter runs this first and then starts its SDK.
    void Init() override;
    // The mediation network is up: wires the formats, sets InitDone, broadcasts AdSdkInitialized.
    virtual void OnSdkInitializedEvent();

    // Network operations (the adapter's).
    virtual void InitInterstitialCallback() = 0;
    virtual void LoadInterstitial() = 0;
    void ShowInterstitial(const std::string& placement, bool useCounter,
                          bool ignoreCapping) override = 0;
    virtual void InitRewardedCallback() = 0;
    virtual void LoadRewarded() = 0;
    // `callbackReward` runs once the reward is granted; `onNoADS` at once when no ad is ready.
    virtual void ShowRewarded(Action callbackReward, const std::string& placement,
                              Action onNoADS) = 0;
    virtual bool IsRewardedAdReady() = 0;
    virtual void InitBannerCallback() = 0;
    virtual void ShowMaxBanner() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void RefreshBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void InitAOACallback() = 0;
    virtual void LoadAOA() = 0;
    void ShowAOA(bool ignoreCapping, bool withLoading) override = 0;
    virtual void InitMRECCallback() = 0;
    virtual void LoadMREC() = 0;
    void ShowMREC() override = 0;
    void HideMREC() override = 0;
    void UpdateMRecPosition(EMRecPosition position) override = 0;
    void ShowFirstAOA() override = 0;
    void ShowImageInter(std::function<void()> callback) override = 0;

    // Records the placement and logs the offer.
    void OnRewardedOffer(const std::string& placement);
    // One paid impression to analytics ("ad_impression") and attribution (ad revenue).
    void OnAdRevenuePaidEvent(const RevalueInfor& impressionData);
    // A paid impression of the direct network's ad unit `adUnitId` shown as `format` ("AOA",
    // "Banner", "Native"...), handed to the manager when there is one.
    static void OnDirectAdPaid(const Platform::AdValue& value, const std::string& adUnitId,
                               const std::string& format);

    // Network callbacks.
    void OnInterstitialLoadedEvent();
    void OnInterstitialLoadFailedEvent(int err);
    void OnInterstitialDisplayedEvent();
    void OnInterstitialDisplayFailedEvent(int err);
    void OnInterstitialClickedEvent();
    void OnInterstitialHiddenEvent();
    void ResetInterState() { interShowing = false; }
    void OnRewardedLoadedEvent();
    void OnRewardedLoadFailedEvent(int err);
    void OnRewardedDisplayFailedEvent(int err);
    void ResetRewardState() { rewardShowing = false; }
    void OnRewardedDisplayedEvent();
    void OnRewardedClickedEvent();
    void OnRewardedHiddenEvent();
    void OnAdReceivedRewardEvent();
    void OnBannerLoadedEvent() {}
    void OnBannerLoadFailedEvent(int) {}
    // `err` is the code as decimal text.
    void OnAOAFailedEvent(const std::string& err);
    void OnAOAHiddenEvent();
    void OnAOALoadedEvent();
    void OnMRECLoadedEvent();
    void OnMRECLoadFailedEvent(int err);

    // The reload delay in seconds after a failed load that raised (or, for MRECs, will raise)
    // `counter` as given: 2^min(6, counter).
    static float RetryDelay(int counter);

    // Runs `fn` after `seconds` of real time on the main loop, owned by the manager. Returns an
    // id for CancelScheduled.
    int Schedule(float seconds, Action fn);
    void CancelScheduled(int& id);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The launch counters: "OpenGameCount" and the launch-day counters.
    void CountLaunch();
    // The short date text the launch-day counter compares.
    static std::string ShortDateText();

    bool canShowAOA = false;
    bool isNonOrganicUser = false;
    EMRecPosition mrecPosition = EMRecPosition::TopCenter;
    bool initDone = false;
    bool gdprDone = false;
    bool isMRECReady = false;
    int openGameCount = 0;
    int onPauseCount = 0;
    bool aoaShowing = false;
    Action callbackReward = [] {};
    bool aoaShowSuccess = false;
    std::string placementReward;
    std::string placementInter;
    int interstitialRetryAttempt = kFullScreenRetryStart;
    int rewardedRetryAttempt = kFullScreenRetryStart;
    int mrecRetryAttempt = kViewRetryStart;
    int aoaRetryAttempt = kViewRetryStart;
    TimePoint timeCloseIntersAds{};
    TimePoint timeOutGame{};
    bool interShowing = false;
    bool rewardShowing = false;

private:
    Platform::Routine After(float seconds, Action fn);
    int nonOrganicConnection = 0;
};

}  // namespace Game
