// The local direct network's ad objects.
#include "platform/local/LocalDirectAds.h"

#include <cmath>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/local/LocalAdScreen.h"

namespace Platform {

namespace {

// Converts revenue to whole millionths: 0.0125 becomes 12500. Rounding matters because a product
// that lands a hair under 2900 would be cut to 2899 by a plain cast.
AdValue ValueOf(const LocalAdOptions& options) {
    return {static_cast<std::int64_t>(std::llround(options.revenue * 1e6)), options.currency};
}

constexpr int kNotReady = 3;  // the direct network's "ad not ready" code

// One app-open or interstitial ad: shown once, then spent.
class LocalFullScreenAd : public IFullScreenAd,
                          public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    // The token is a weak reference that expires with the network. Methods lock it before they
    // touch the raw `_network` pointer, since the game may hold an ad longer than the network
    // lives.
    LocalFullScreenAd(LocalDirectAds& network, EAdFormat format)
        : _network(&network), _token(network.Token()), _format(format) {}

    bool CanShowAd() const override { return !_destroyed && !_spent && _token.lock() != nullptr; }

    void Show() override {
        // With the network gone there is nothing to report through, so the call ends without any
        // event.
        if (!_token.lock()) return;
        std::weak_ptr<LocalFullScreenAd> self = weak_from_this();
        const LocalAdOptions& options = _network->GetOptions();
        // Readiness must be read before `_spent` is set on the next line, or the first show would
        // already look spent. A second show gets code 3. A configured show error also uses the ad
        // up.
        int code = !CanShowAd() ? kNotReady : options.showErrorCode;
        _spent = true;
        if (code != 0) {
            // Events are queued with a weak reference, so a pending one does not keep the ad
            // alive. If the game has dropped or destroyed the ad by then, the event is discarded.
            LocalAdNetwork::Later(_token, 0, [self, code] {
                auto ad = self.lock();
                if (ad && !ad->_destroyed && ad->onShowFailed) ad->onShowFailed(code);
            });
            return;
        }
        _network->Impression(_format);
        bool appOpen = _format == EAdFormat::AppOpen;
        LocalAdScreen::ShowFullScreen(
            appOpen ? "Test app-open ad" : "Test image ad",
            appOpen ? "Welcome to Cake Day" : "Close it with the X",
            [self] {
                auto ad = self.lock();
                if (ad) ad->Closed();
            },
            nullptr);
        _showing = true;
        // The value is worked out now and captured, so changing the options before the event runs
        // does not alter what is reported.
        AdValue value = ValueOf(options);
        LocalAdNetwork::Later(_token, 0, [self, value] {
            auto ad = self.lock();
            if (ad && !ad->_destroyed && ad->onPaid) ad->onPaid(value);
        });
        if (options.autoCloseSeconds > 0)
            LocalAdNetwork::Later(_token, options.autoCloseSeconds, [self] {
                auto ad = self.lock();
                // The timer may fire after the player has closed this ad. Without the `_showing`
                // test it could close a screen that belongs to another ad.
                if (ad && ad->_showing) LocalAdScreen::CloseFullScreen();
            });
    }

    // Clearing the handlers also releases what they captured, which breaks the cycle when a
    // handler holds the ad's own shared pointer. Events still queued are stopped by `_destroyed`.
    void Destroy() override {
        _destroyed = true;
        onPaid = nullptr;
        onClosed = nullptr;
        onShowFailed = nullptr;
    }

private:
    void Closed() {
        // Lets one show produce at most one `onClosed`, however often the overlay reports a close.
        if (!_showing) return;
        _showing = false;
        std::weak_ptr<LocalFullScreenAd> self = weak_from_this();
        LocalAdNetwork::Later(_token, 0, [self] {
            auto ad = self.lock();
            if (ad && !ad->_destroyed && ad->onClosed) ad->onClosed();
        });
    }

    LocalDirectAds* _network;
    std::weak_ptr<bool> _token;
    EAdFormat _format;
    bool _destroyed = false, _spent = false, _showing = false;
};

// A full-width banner view; it draws the loaded ad while shown.
class LocalBannerView : public IBannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(LocalDirectAds& network, std::string adUnitId, EAdViewPosition position)
        : _network(&network),
          _token(network.Token()),
          _adUnitId(std::move(adUnitId)),
          _position(position) {}
    // Covers a view that is dropped without `Destroy`, whose strip would otherwise stay on screen
    // with no owner.
    ~LocalBannerView() override { LocalAdScreen::Remove(_drawn); }

    void LoadAd(const std::map<std::string, std::string>& extras) override {
        if (_destroyed || !_token.lock()) return;
        _network->NoteBannerExtras(extras);
        auto it = extras.find("collapsible");
        // The value itself is not examined: any non-empty "collapsible" extra selects the tall
        // form, and an empty one counts as absent.
        _collapsible = it != extras.end() && !it->second.empty();
        // The outcome is settled when the load is requested, and only its delivery waits for the
        // latency.
        int code = _network->LoadError(EAdFormat::Banner, _adUnitId);
        std::weak_ptr<LocalBannerView> self = weak_from_this();
        LocalAdNetwork::Later(_token, _network->GetOptions().latencySeconds, [self, code] {
            auto view = self.lock();
            if (!view || view->_destroyed) return;
            // A failed load leaves `_loaded` alone, so an ad from an earlier successful load stays
            // usable.
            if (code != 0) {
                if (view->onLoadFailed) view->onLoadFailed(code);
                return;
            }
            view->_loaded = true;
            view->_impressionDue = true;
            // The handler runs before the redraw, so a `Show` or `Hide` made inside it is already
            // taken into account. A `Destroy` there is covered too, because `Redraw` checks for
            // it.
            if (view->onLoaded) view->onLoaded();
            view->Redraw();
        });
    }
    // May be called before the load finishes: the wish is remembered and the load's own `Redraw`
    // puts the strip up.
    void Show() override {
        _shown = true;
        Redraw();
    }
    void Hide() override {
        _shown = false;
        Redraw();
    }
    void Destroy() override {
        _destroyed = true;
        _shown = false;
        onLoaded = nullptr;
        onLoadFailed = nullptr;
        onPaid = nullptr;
        // With `_destroyed` set, this call only takes the strip down.
        Redraw();
    }
    bool Alive() const { return !_destroyed; }
    bool Visible() const { return static_cast<bool>(_drawn); }

private:
    // Brings the screen in line with the flags by removing the strip and building it anew, so a
    // fresh load can change its height. Drawing needs a successful load, a `Show`, a view not
    // destroyed and a living network.
    void Redraw() {
        LocalAdScreen::Remove(_drawn);
        if (_destroyed || !_loaded || !_shown || !_token.lock()) return;
        // Heights are in density-independent units: at density 2 a plain banner is 100 pixels tall
        // and a collapsible one 180.
        float d = LocalAdScreen::Density();
        // The collapsible form opens tall and is drawn so; a plain banner is a 50-unit strip.
        _drawn = LocalAdScreen::ShowStrip(
            "TestCollapsibleBanner", _collapsible ? "Test collapsible banner" : "Test banner ad",
            _position, (_collapsible ? 90.0f : 50.0f) * d, {0.16f, 0.55f, 0.5f, 1});
        // One impression per successful load, taken when that ad first appears. Load, show, hide,
        // show counts once; a second load while shown counts again.
        if (!_impressionDue) return;
        _impressionDue = false;
        _network->Impression(EAdFormat::Banner);
        AdValue value = ValueOf(_network->GetOptions());
        std::weak_ptr<LocalBannerView> self = weak_from_this();
        LocalAdNetwork::Later(_token, 0, [self, value] {
            auto view = self.lock();
            if (view && !view->_destroyed && view->onPaid) view->onPaid(value);
        });
    }

    LocalDirectAds* _network;
    std::weak_ptr<bool> _token;
    std::string _adUnitId;
    EAdViewPosition _position;
    Ref<SceneObject> _drawn;
    bool _loaded = false, _shown = false, _destroyed = false, _collapsible = false;
    bool _impressionDue = false;
};

// A native ad's assets; its first registered view counts as the impression.
class LocalNativeAd : public INativeAd, public std::enable_shared_from_this<LocalNativeAd> {
public:
    // Keeps its own copy of the options, so the assets and the revenue stay as they were at load
    // time even if the network's options change later.
    LocalNativeAd(LocalDirectAds& network, const LocalAdOptions& options)
        : _network(&network), _token(network.Token()), _options(options) {}

    std::string Headline() const override { return "Cake Day test ad"; }
    std::string Body() const override {
        return "A native test ad from the local network, drawn by the game's own views.";
    }
    std::string CallToAction() const override { return _options.nativeCallToAction; }
    std::string Advertiser() const override { return "Local Test Network"; }
    // An empty reference stands for an ad without an icon, so callers must be ready for it.
    // `ImageTextures` likewise returns an empty list.
    TextureRef IconTexture() const override {
        return _options.nativeWithoutIcon ? TextureRef{}
                                          : TextureRef::File(LocalDirectAds::kIconPicture);
    }
    std::vector<TextureRef> ImageTextures() const override {
        if (_options.nativeWithoutImage) return {};
        return {TextureRef::File(LocalDirectAds::kImagePicture)};
    }
    // The impression is tied to the first registration of whichever asset comes first: registering
    // a headline and then an icon yields one impression and one `onPaid`. Registering the same
    // asset again replaces its object name.
    bool RegisterAssetView(ENativeAsset asset, const std::string& objectName) override {
        if (_destroyed || !_token.lock()) return false;
        _views[asset] = objectName;
        if (!_impressed) {
            _impressed = true;
            _network->Impression(EAdFormat::Native);
            AdValue value = ValueOf(_options);
            std::weak_ptr<LocalNativeAd> self = weak_from_this();
            LocalAdNetwork::Later(_token, 0, [self, value] {
                auto ad = self.lock();
                if (ad && !ad->_destroyed && ad->onPaid) ad->onPaid(value);
            });
        }
        return true;
    }
    void Destroy() override {
        _destroyed = true;
        onPaid = nullptr;
    }

private:
    LocalDirectAds* _network;
    std::weak_ptr<bool> _token;
    LocalAdOptions _options;
    std::map<ENativeAsset, std::string> _views;
    bool _destroyed = false, _impressed = false;
};

}  // namespace

void LocalDirectAds::Initialize(std::function<void()> done) {
    Later(Token(), GetOptions().latencySeconds, [this, done = std::move(done)] {
        // Set before `done` runs, so the handler already sees the network as initialized. The
        // lambda uses `this` unchecked and relies on the token handed to `Later`.
        _initialized = true;
        if (done) done();
    });
}

void LocalDirectAds::LoadFullScreen(EAdFormat format, const std::string& adUnitId,
                                    FullScreenLoaded done) {
    // An empty id fails as "not ready" without consulting `NextLoadError`. Like other load errors
    // it is delivered after the latency, not from inside this call.
    int code = adUnitId.empty() ? kNotReady : NextLoadError(format, adUnitId);
    Later(Token(), GetOptions().latencySeconds, [this, format, code, done] {
        if (!done) return;
        if (code == 0)
            done(std::make_shared<LocalFullScreenAd>(*this, format), 0);
        else
            done(nullptr, code);
    });
}

void LocalDirectAds::LoadAppOpenAd(const std::string& adUnitId, FullScreenLoaded done) {
    LoadFullScreen(EAdFormat::AppOpen, adUnitId, std::move(done));
}

void LocalDirectAds::LoadInterstitialAd(const std::string& adUnitId, FullScreenLoaded done) {
    LoadFullScreen(EAdFormat::Interstitial, adUnitId, std::move(done));
}

std::shared_ptr<IBannerView> LocalDirectAds::CreateBannerView(const std::string& adUnitId,
                                                              EAdViewPosition position) {
    // The view must be owned by a shared pointer because its methods call `weak_from_this`. The
    // list keeps a weak reference, so the caller alone decides how long the view lives.
    auto view = std::make_shared<LocalBannerView>(*this, adUnitId, position);
    _banners.push_back(view);
    return view;
}

int LocalDirectAds::LiveBannerViews() const {
    int n = 0;
    // Views already released fail to lock and are skipped. With three views made, one released and
    // one destroyed, the result is 1. The static cast holds because `CreateBannerView` alone fills
    // the list, always with `LocalBannerView` objects.
    for (auto& weak : _banners)
        if (auto view = std::static_pointer_cast<LocalBannerView>(weak.lock()))
            n += view->Alive() ? 1 : 0;
    return n;
}

int LocalDirectAds::VisibleBannerViews() const {
    int n = 0;
    for (auto& weak : _banners)
        if (auto view = std::static_pointer_cast<LocalBannerView>(weak.lock()))
            n += view->Visible() ? 1 : 0;
    return n;
}

void LocalDirectAds::LoadNativeAd(const std::string& adUnitId,
                                  std::function<void(std::shared_ptr<INativeAd>)> loaded,
                                  std::function<void(int errorCode)> failed) {
    int code = adUnitId.empty() ? kNotReady : NextLoadError(EAdFormat::Native, adUnitId);
    // One copy serves both the delay and the finished ad, so a change of options during the wait
    // affects neither.
    LocalAdOptions options = GetOptions();
    Later(Token(), options.latencySeconds, [this, code, options, loaded, failed] {
        if (code == 0) {
            if (loaded) loaded(std::make_shared<LocalNativeAd>(*this, options));
        } else if (failed) {
            failed(code);
        }
    });
}

}  // namespace Platform
