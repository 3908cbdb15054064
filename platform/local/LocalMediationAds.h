// The local mediation network: interstitial, rewarded, banner and MREC test ads with the
// settable fill rate, latency, error codes and revenue of LocalAdOptions. Full-screen ads are
// drawn as an overlay with a close button, the banner as a strip along the bottom and the MREC
// as a 300×250 box (LocalAdScreen); every callback arrives on the main loop.
#pragma once

#include <map>
#include <string>

#include "platform/Ads.h"
#include "platform/engine/Ref.h"
#include "platform/local/LocalAdNetwork.h"

namespace Platform {

class SceneObject;

class LocalMediationAds : public IMediationAds, public LocalAdNetwork {
public:
    static constexpr const char* kNetworkName = "Local Test Network";
    // The mediation network's "no network" load code.
    static constexpr int kNoConnectionErrorCode = -1009;

    LocalMediationAds() : LocalAdNetwork(kNoConnectionErrorCode) {}

    ~LocalMediationAds() override;

    void SetSdkKey(const std::string& key) override { _sdkKeySet = !key.empty(); }
    void Initialize(std::function<void()> ready) override;
    bool IsInitialized() const override { return _initialized; }
    std::string ConsentFlowState() const override { return "does_not_apply"; }
    void SetEvents(EAdFormat format, MediationAdEvents events) override;

    void CreateBanner(const std::string& adUnitId, EAdViewPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void CreateMRec(const std::string& adUnitId, EAdViewPosition position) override;
    void CreateMRec(const std::string& adUnitId, float x, float y) override;
    void LoadMRec(const std::string& adUnitId) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;
    void UpdateMRecPosition(const std::string& adUnitId, EAdViewPosition position) override;

    float ScreenDensity() const override;

    // What tests and the window read: an ad view's state by ad unit.
    bool SdkKeySet() const { return _sdkKeySet; }
    bool BannerVisible(const std::string& adUnitId) const;
    bool MRecVisible(const std::string& adUnitId) const;
    bool MRecCreated(const std::string& adUnitId) const { return _mrecs.count(adUnitId) != 0; }
    // Where the MREC was created or last moved: a mediation position, or custom coordinates.
    EAdViewPosition MRecPosition(const std::string& adUnitId) const;
    bool MRecCustom(const std::string& adUnitId) const;
    Vector2 MRecCustomAt(const std::string& adUnitId) const;
    std::string BannerExtra(const std::string& adUnitId, const std::string& key) const;
    Color BannerBackground(const std::string& adUnitId) const;
    bool BannerCreated(const std::string& adUnitId) const { return _banners.count(adUnitId) != 0; }

private:
    struct View {
        bool loaded = false;
        bool shown = false;
        EAdViewPosition position = EAdViewPosition::BottomCenter;
        bool custom = false;
        Vector2 customAt;
        Color background{0.2f, 0.2f, 0.25f, 1};
        std::map<std::string, std::string> extras;
        Ref<SceneObject> drawn;
    };
    struct FullScreen {
        bool ready = false;
        bool showing = false;
        std::string placement;
    };

    AdInfo Info(EAdFormat format, const std::string& adUnitId,
                const std::string& placement = {}) const;
    void LoadView(EAdFormat format, const std::string& adUnitId);
    void LoadFullScreen(EAdFormat format, const std::string& adUnitId);
    void ShowFullScreen(EAdFormat format, const std::string& adUnitId,
                        const std::string& placement);
    void CloseFullScreen(EAdFormat format, const std::string& adUnitId);
    void Redraw(EAdFormat format, const std::string& adUnitId);
    const MediationAdEvents& Events(EAdFormat format) { return _events[format]; }

    bool _sdkKeySet = false;
    bool _initialized = false;
    bool _initializing = false;
    int _showSerial = 0;
    std::map<EAdFormat, MediationAdEvents> _events;
    std::map<std::string, View> _banners, _mrecs;
    std::map<std::string, FullScreen> _interstitials, _rewarded;
};

}  // namespace Platform
