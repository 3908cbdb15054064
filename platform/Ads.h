// The two ad networks the game talks to: a mediation network (interstitial, rewarded, banner and
// MREC ads, keyed by ad-unit identifier, callbacks per format) and a direct network (app-open and
// image interstitials, collapsible banners and native ads, as ad objects with their own events).
// Game code reaches them only through the ad manager (ads/); cmd/ installs the backends (the
// local test networks on a desktop). Every callback arrives on the main thread, never inside the
// call that asked. Ad-unit identifiers and the SDK key are settings; no backend logs them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Service.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/screen/Texture.h"

namespace Platform {

enum class EAdFormat : std::int32_t {
    Interstitial = 0,
    Rewarded = 1,
    Banner = 2,
    MRec = 3,
    AppOpen = 4,
    Native = 5
};

// "Interstitial", "Rewarded", ...
inline const char* AdFormatName(EAdFormat format) {
    switch (format) {
        case EAdFormat::Interstitial:
            return "Interstitial";
        case EAdFormat::Rewarded:
            return "Rewarded";
        case EAdFormat::Banner:
            return "Banner";
        case EAdFormat::MRec:
            return "MRec";
        case EAdFormat::AppOpen:
            return "AppOpen";
        case EAdFormat::Native:
            return "Native";
    }
    return "Unknown";
}

// Where an ad view sits on the screen: the mediation network's own position numbering.
enum class EAdViewPosition : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

// The error code a backend without a network answers every load with.
inline constexpr int kAdErrorNoBackend = -1;
// The usual "no fill" code of the networks.
inline constexpr int kAdErrorNoFill = 204;

// What the mediation network tells about one served ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;  // the network that served it
    std::string placement;
    double revenue = 0;  // in US dollars
    std::string revenuePrecision;
};

// The callbacks of one mediated format. Any may be empty. `rewardReceived` is rewarded only.
struct MediationAdEvents {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, int errorCode)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(int errorCode, const AdInfo&)> displayFailed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&)> revenuePaid;
    std::function<void(const std::string& label, int amount, const AdInfo&)> rewardReceived;
};

class IMediationAds {
public:
    virtual ~IMediationAds() = default;
    virtual void SetSdkKey(const std::string& key) = 0;
    // `ready` runs on the main loop once the network (and its consent step) is up.
    virtual void Initialize(std::function<void()> ready) = 0;
    virtual bool IsInitialized() const = 0;
    // The consent-management service's state as text ("unknown", "applies", ...).
    virtual std::string ConsentFlowState() const = 0;
    // Replaces the callbacks of a format.
    virtual void SetEvents(EAdFormat format, MediationAdEvents events) = 0;

    // Banner: creating it starts loading; a loaded banner is drawn only while shown.
    virtual void CreateBanner(const std::string& adUnitId, EAdViewPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    // MREC (300×250 density-independent units): creating it starts its first load.
    virtual void CreateMRec(const std::string& adUnitId, EAdViewPosition position) = 0;
    // At custom coordinates of its top-left corner from the screen's top-left, in
    // density-independent units.
    virtual void CreateMRec(const std::string& adUnitId, float x, float y) = 0;
    virtual void LoadMRec(const std::string& adUnitId) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    virtual void UpdateMRecPosition(const std::string& adUnitId, EAdViewPosition position) = 0;

    // Pixels per density-independent unit.
    virtual float ScreenDensity() const = 0;
};

// A paid impression's value as the direct network reports it.
struct AdValue {
    std::int64_t valueMicros = 0;  // millionths of the currency unit
    std::string currencyCode;
};

// A loaded full-screen ad of the direct network (app-open or interstitial). The owner sets the
// events before showing it.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    // Releases the ad; a destroyed ad shows nothing and raises no more events.
    virtual void Destroy() = 0;

    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onClosed;
    std::function<void(int errorCode)> onShowFailed;
};

// A banner view of the direct network at the bottom or top of the screen, full width.
class IBannerView {
public:
    virtual ~IBannerView() = default;
    // Loads an ad into the view; `extras` are the request's network extras ("collapsible").
    virtual void LoadAd(const std::map<std::string, std::string>& extras) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    std::function<void()> onLoaded;
    std::function<void(int errorCode)> onLoadFailed;
    std::function<void(const AdValue&)> onPaid;
};

// The assets of a native ad that the game draws with its own views, and the views it registers
// as showing them (so the network counts impressions and clicks on them).
enum class ENativeAsset : std::int32_t {
    Headline = 0,
    Body = 1,
    CallToAction = 2,
    Icon = 3,
    Image = 4,
    Advertiser = 5,
    AdChoices = 6
};

class INativeAd {
public:
    virtual ~INativeAd() = default;
    virtual std::string Headline() const = 0;
    virtual std::string Body() const = 0;
    virtual std::string CallToAction() const = 0;
    virtual std::string Advertiser() const = 0;
    // Empty when the ad has none.
    virtual TextureRef IconTexture() const = 0;
    virtual std::vector<TextureRef> ImageTextures() const = 0;
    // `objectName` is the registered view's name (for the network's bookkeeping); registering
    // an asset again replaces the earlier view. Returns false when the ad was destroyed.
    virtual bool RegisterAssetView(ENativeAsset asset, const std::string& objectName) = 0;
    virtual void Destroy() = 0;

    std::function<void(const AdValue&)> onPaid;
};

class IDirectAds {
public:
    virtual ~IDirectAds() = default;
    // `done` runs on the main loop once the network is up.
    virtual void Initialize(std::function<void()> done) = 0;
    // The network's options: deliver ad events on the main thread; pause the app's sound while
    // a full-screen ad shows (a phone option; desktops ignore it).
    virtual void SetRaiseAdEventsOnMainThread(bool value) = 0;
    virtual void SetIOSAppPauseOnBackground(bool value) = 0;

    // `done` gets the ad, or nullptr and the error code.
    using FullScreenLoaded = std::function<void(std::shared_ptr<IFullScreenAd>, int errorCode)>;
    virtual void LoadAppOpenAd(const std::string& adUnitId, FullScreenLoaded done) = 0;
    virtual void LoadInterstitialAd(const std::string& adUnitId, FullScreenLoaded done) = 0;
    // A full-width adaptive banner at `position` (top or bottom), not loaded yet.
    virtual std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId,
                                                          EAdViewPosition position) = 0;
    // One native ad: `loaded` with the ad, or `failed` with the error code.
    virtual void LoadNativeAd(const std::string& adUnitId,
                              std::function<void(std::shared_ptr<INativeAd>)> loaded,
                              std::function<void(int errorCode)> failed) = 0;
};

// Without a backend: the network starts (so nothing waits for it forever) and every load fails
// with kAdErrorNoBackend.
class NullMediationAds : public IMediationAds {
public:
    void SetSdkKey(const std::string&) override {}
    void Initialize(std::function<void()> ready) override {
        _notice.Say();
        MainThread::Post([this, ready = std::move(ready)] {
            _initialized = true;
            if (ready) ready();
        });
    }
    bool IsInitialized() const override { return _initialized; }
    std::string ConsentFlowState() const override { return "unknown"; }
    void SetEvents(EAdFormat format, MediationAdEvents events) override {
        _events[format] = std::move(events);
    }
    void CreateBanner(const std::string& id, EAdViewPosition) override {
        Fail(EAdFormat::Banner, id);
    }
    void SetBannerExtraParameter(const std::string&, const std::string&,
                                 const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, Color) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void LoadInterstitial(const std::string& id) override { Fail(EAdFormat::Interstitial, id); }
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&, const std::string&) override {}
    void LoadRewardedAd(const std::string& id) override { Fail(EAdFormat::Rewarded, id); }
    bool IsRewardedAdReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    void CreateMRec(const std::string& id, EAdViewPosition) override { Fail(EAdFormat::MRec, id); }
    void CreateMRec(const std::string& id, float, float) override { Fail(EAdFormat::MRec, id); }
    void LoadMRec(const std::string& id) override { Fail(EAdFormat::MRec, id); }
    void ShowMRec(const std::string&) override {}
    void HideMRec(const std::string&) override {}
    void UpdateMRecPosition(const std::string&, EAdViewPosition) override {}
    float ScreenDensity() const override { return 1; }

private:
    void Fail(EAdFormat format, const std::string& adUnitId) {
        _notice.Say();
        auto failed = _events[format].loadFailed;
        if (failed) MainThread::Post([failed, adUnitId] { failed(adUnitId, kAdErrorNoBackend); });
    }

    NullNotice _notice{"ads: no mediation network installed; no ad will load"};
    std::map<EAdFormat, MediationAdEvents> _events;
    bool _initialized = false;
};

class NullBannerView : public IBannerView {
public:
    void LoadAd(const std::map<std::string, std::string>&) override {
        auto failed = onLoadFailed;
        if (failed) MainThread::Post([failed] { failed(kAdErrorNoBackend); });
    }
    void Show() override {}
    void Hide() override {}
    void Destroy() override { onLoadFailed = nullptr; }
};

class NullDirectAds : public IDirectAds {
public:
    void Initialize(std::function<void()> done) override {
        _notice.Say();
        if (done) MainThread::Post(std::move(done));
    }
    void SetRaiseAdEventsOnMainThread(bool) override {}
    void SetIOSAppPauseOnBackground(bool) override {}
    void LoadAppOpenAd(const std::string&, FullScreenLoaded done) override {
        Fail(std::move(done));
    }
    void LoadInterstitialAd(const std::string&, FullScreenLoaded done) override {
        Fail(std::move(done));
    }
    std::shared_ptr<IBannerView> CreateBannerView(const std::string&, EAdViewPosition) override {
        return std::make_shared<NullBannerView>();
    }
    void LoadNativeAd(const std::string&, std::function<void(std::shared_ptr<INativeAd>)>,
                      std::function<void(int)> failed) override {
        _notice.Say();
        if (failed) MainThread::Post([failed] { failed(kAdErrorNoBackend); });
    }

private:
    void Fail(FullScreenLoaded done) {
        _notice.Say();
        if (done) MainThread::Post([done] { done(nullptr, kAdErrorNoBackend); });
    }

    NullNotice _notice{"ads: no direct network installed; no ad will load"};
};

class MediationAds : public ServiceSlot<IMediationAds, NullMediationAds> {};
class DirectAds : public ServiceSlot<IDirectAds, NullDirectAds> {};

}  // namespace Platform
