// The concrete ad manager: interstitial, rewarded, banner and MREC ads through the mediation
// network, the app-open ad, image interstitial and collapsible banner through the direct network
// (started once the mediation network is up), and the bottom banner's cycle between the
// collapsible and the mediated banner. The rules each operation follows are AdsManager's.
#pragma once

#include <string>

#include "ads/AdsManager.h"
#include "platform/engine/Ref.h"

namespace Game {

class GGCollabBanner;

class MAX_Manager : public AdsManager {
public:
    static constexpr const char* FullTypeName = "Game.MAX_Manager";
    static constexpr const char* kAdaptiveBanner = "adaptive_banner";

    Platform::Ref<GGCollabBanner> collabBanner;
    // Settings; the SDK key is a secret and is never logged.
    std::string maxSdkKey;
    std::string bannerID;
    std::string interID;
    std::string rewardedID;

    bool BannerShowing() const { return bannerShowing; }
    bool MrecShowing() const { return mrecShowing; }

    std::string COLLAP_AD_ID() const override;
    void Init() override;
    void OnSdkInitializedEvent() override;
    void InitInterstitialCallback() override;
    void LoadInterstitial() override;
    // Shows an interstitial when the switch is on, no full-screen ad is up, the capping time
    // since the last full-screen ad has passed and one is loaded. Requests that do not count
    // (`useCounter` false, the typing edits) never interrupt the player.
    void ShowInterstitial(const std::string& placement, bool useCounter,
                          bool ignoreCapping) override;
    void InitRewardedCallback() override;
    void LoadRewarded() override;
    void ShowRewarded(Action callbackReward, const std::string& placement, Action onNoADS) override;
    bool IsRewardedAdReady() override;
    void InitBannerCallback() override;
    void ShowMaxBanner() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void RefreshBanner() override;
    void HideBanner() override;
    void InitAOACallback() override;
    void LoadAOA() override;
    void ShowAOA(bool ignoreCapping, bool withLoading) override;
    void InitMRECCallback() override;
    void LoadMREC() override;
    void ShowMREC() override;
    void HideMREC() override;
    void UpdateMRecPosition(EMRecPosition position) override;
    void ShowFirstAOA() override;
    void ShowImageInter(std::function<void()> callback) override;

    void InitCollabBanner();
    void ShowMaxBannerAndRefresh();
    void CreateMREC();

protected:
    void OnApplicationPause(bool paused) override;

private:
    Platform::Routine RefreshSequence();

    bool bannerShowing = false;
    bool mrecShowing = false;
    bool sdkStarted = false;
    int refreshSequence = 0;
    int showMaxBannerAndRefreshTimer = 0;
    int refreshBannerTimer = 0;
};

}  // namespace Game
