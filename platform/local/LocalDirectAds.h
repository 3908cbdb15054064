// The local direct network: app-open and image interstitial test ads (the full-screen overlay),
// full-width banner views (a strip; taller while it asks for the collapsible form) and native
// ads whose assets (texts, an icon and a picture from the art folder) the game draws with its own
// views. Fill rate, latency, error codes and revenue come from LocalAdOptions; every event
// arrives on the main loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/local/LocalAdNetwork.h"

namespace Platform {

class LocalDirectAds : public IDirectAds, public LocalAdNetwork {
public:
    static constexpr const char* kIconPicture = "art/ads/test_icon.png";
    static constexpr const char* kImagePicture = "art/ads/test_image.png";
    // The direct network's "network error" load code (no connection).
    static constexpr int kNoConnectionErrorCode = 2;

    LocalDirectAds() : LocalAdNetwork(kNoConnectionErrorCode) {}

    void Initialize(std::function<void()> done) override;
    void SetRaiseAdEventsOnMainThread(bool value) override { _mainThreadEvents = value; }
    void SetIOSAppPauseOnBackground(bool) override {}
    void LoadAppOpenAd(const std::string& adUnitId, FullScreenLoaded done) override;
    void LoadInterstitialAd(const std::string& adUnitId, FullScreenLoaded done) override;
    std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId,
                                                  EAdViewPosition position) override;
    void LoadNativeAd(const std::string& adUnitId,
                      std::function<void(std::shared_ptr<INativeAd>)> loaded,
                      std::function<void(int errorCode)> failed) override;

    bool Initialized() const { return _initialized; }
    bool MainThreadEvents() const { return _mainThreadEvents; }
    // Banner views alive now (made and not destroyed) and those drawn on screen.
    int LiveBannerViews() const;
    int VisibleBannerViews() const;
    // The extras of the last banner request.
    const std::map<std::string, std::string>& LastBannerExtras() const { return _lastExtras; }

    // For the ad objects it hands out.
    void Impression(EAdFormat format) { CountImpression(format); }
    std::weak_ptr<bool> Token() const { return Alive(); }
    void NoteBannerExtras(const std::map<std::string, std::string>& extras) {
        _lastExtras = extras;
    }
    int LoadError(EAdFormat format, const std::string& adUnitId) {
        return NextLoadError(format, adUnitId);
    }

private:
    void LoadFullScreen(EAdFormat format, const std::string& adUnitId, FullScreenLoaded done);

    bool _initialized = false;
    bool _mainThreadEvents = false;
    std::vector<std::weak_ptr<IBannerView>> _banners;
    std::map<std::string, std::string> _lastExtras;
};

}  // namespace Platform
