// The local mediation network's loads, views and full-screen ads.
#include "platform/local/LocalMediationAds.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/local/LocalAdScreen.h"

namespace Platform {

namespace {

// Sizes are in density-independent units and are multiplied by the screen density when drawn: at
// density 2 the box is 600 by 500 pixels.
constexpr Vector2 kMRecSize{300, 250};
constexpr float kBannerHeight = 50;
// The code a show of an ad that is not ready fails with.
constexpr int kNotReady = -23;

}  // namespace

// Views still on screen are owned by the overlay's scene as well as by these maps, so they are
// taken down explicitly.
LocalMediationAds::~LocalMediationAds() {
    for (auto* views : {&_banners, &_mrecs})
        for (auto& [id, view] : *views) LocalAdScreen::Remove(view.drawn);
}

void LocalMediationAds::Initialize(std::function<void()> ready) {
    // A repeated call after start-up only queues `ready` with no delay. One made while the first
    // is still pending takes the full latency, and each call's `ready` runs.
    if (_initialized) {
        if (ready) Later(Alive(), 0, std::move(ready));
        return;
    }
    if (!_sdkKeySet) Log::Warning("ads: the mediation network was started without an SDK key");
    _initializing = true;
    Later(Alive(), GetOptions().latencySeconds, [this, ready = std::move(ready)] {
        // The state changes before the handler, which may therefore start loading at once and see
        // a finished start-up.
        _initialized = true;
        _initializing = false;
        if (ready) ready();
    });
}

// Replaces the whole set for that format. Handlers are looked up when an event is delivered, so
// events already queued go to the new set.
void LocalMediationAds::SetEvents(EAdFormat format, MediationAdEvents events) {
    _events[format] = std::move(events);
}

// Takes a snapshot with the current revenue. Callers capture the result, so displayed and paid
// events of one show carry the same figures.
AdInfo LocalMediationAds::Info(EAdFormat format, const std::string& adUnitId,
                               const std::string& placement) const {
    return {adUnitId, kNetworkName, placement, GetOptions().revenue, "exact"};
}

float LocalMediationAds::ScreenDensity() const {
    return LocalAdScreen::Density();
}

// Banners and MRECs -------------------------------------------------------------------------

void LocalMediationAds::LoadView(EAdFormat format, const std::string& adUnitId) {
    // Success or failure is decided at request time; the latency delays only the report.
    int error = NextLoadError(format, adUnitId);
    Later(Alive(), GetOptions().latencySeconds, [this, format, adUnitId, error] {
        auto& views = format == EAdFormat::Banner ? _banners : _mrecs;
        // Looked up again by id because the views may have changed during the wait. If there is no
        // view for the id, no event is sent.
        auto it = views.find(adUnitId);
        if (it == views.end()) return;
        if (error) {
            if (auto& failed = Events(format).loadFailed) failed(adUnitId, error);
            return;
        }
        // Read before the flag is set, so only the first successful load brings the view up. A
        // reload reports `loaded` and leaves the screen as it is.
        bool wasLoaded = it->second.loaded;
        it->second.loaded = true;
        if (auto& loaded = Events(format).loaded) loaded(Info(format, adUnitId));
        // Runs after the handler, which may itself have called show and drawn the view. `Redraw`
        // then finds it drawn and stops, so the impression is not counted twice.
        if (!wasLoaded) Redraw(format, adUnitId);
    });
}

// Matches the screen to the `loaded` and `shown` flags. Load and show may come in either order:
// whichever completes the pair draws the view.
void LocalMediationAds::Redraw(EAdFormat format, const std::string& adUnitId) {
    auto& views = format == EAdFormat::Banner ? _banners : _mrecs;
    auto it = views.find(adUnitId);
    if (it == views.end()) return;
    View& view = it->second;
    bool visible = view.loaded && view.shown;
    if (!visible) {
        LocalAdScreen::Remove(view.drawn);
        return;
    }
    // A view already on screen is left alone, so repeated show calls do not add impressions.
    if (view.drawn) return;
    float d = LocalAdScreen::Density();
    if (format == EAdFormat::Banner) {
        view.drawn = LocalAdScreen::ShowStrip("TestBanner", "Test banner ad", view.position,
                                              kBannerHeight * d, view.background);
    } else {
        // Custom coordinates are stored unscaled and converted here: (10, 20) at density 2 is
        // drawn at (20, 40).
        LocalAdScreen::Placement at{
            view.position, view.custom, {view.customAt.x * d, view.customAt.y * d}};
        view.drawn =
            LocalAdScreen::ShowBox("TestMRec", "Test ad", "MREC 300 x 250", at,
                                   {kMRecSize.x * d, kMRecSize.y * d}, {0.42f, 0.36f, 0.78f, 1});
    }
    // A view that comes on screen is one paid impression.
    CountImpression(format);
    AdInfo info = Info(format, adUnitId);
    Later(Alive(), 0, [this, format, info] {
        if (auto& paid = Events(format).revenuePaid) paid(info);
    });
}

void LocalMediationAds::CreateBanner(const std::string& adUnitId, EAdViewPosition position) {
    if (adUnitId.empty()) return;
    View& view = _banners[adUnitId];
    // The old strip must go before the entry is reset on the next line, which would discard the
    // reference to it.
    LocalAdScreen::Remove(view.drawn);
    // Creating an existing id starts over: extras, background and the shown flag are lost, so the
    // caller must set them and call `ShowBanner` again. The load starts by itself.
    view = View{};
    view.position = position;
    LoadView(EAdFormat::Banner, adUnitId);
}

void LocalMediationAds::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                const std::string& value) {
    auto it = _banners.find(adUnitId);
    // Extras are kept only for a banner that exists; set before `CreateBanner` they are ignored.
    if (it != _banners.end()) it->second.extras[key] = value;
}

void LocalMediationAds::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    auto it = _banners.find(adUnitId);
    if (it == _banners.end()) return;
    // The colour is used the next time the strip is drawn. An alpha of 0.1, for instance, falls
    // below the limit and is swapped for the dark default, which is also what `BannerBackground`
    // then returns.
    it->second.background = color;
    // A fully transparent background still shows the test banner readable.
    if (it->second.background.a < 0.2f) it->second.background = {0.2f, 0.2f, 0.25f, 0.85f};
}

void LocalMediationAds::ShowBanner(const std::string& adUnitId) {
    auto it = _banners.find(adUnitId);
    if (it == _banners.end()) return;
    // Recorded even when the load is still pending, so the banner appears as soon as it arrives.
    it->second.shown = true;
    Redraw(EAdFormat::Banner, adUnitId);
}

void LocalMediationAds::HideBanner(const std::string& adUnitId) {
    auto it = _banners.find(adUnitId);
    if (it == _banners.end()) return;
    // The loaded flag stays set, so a later show needs no new load.
    it->second.shown = false;
    Redraw(EAdFormat::Banner, adUnitId);
}

void LocalMediationAds::CreateMRec(const std::string& adUnitId, EAdViewPosition position) {
    if (adUnitId.empty()) return;
    View& view = _mrecs[adUnitId];
    LocalAdScreen::Remove(view.drawn);
    view = View{};
    view.position = position;
    LoadView(EAdFormat::MRec, adUnitId);
}

void LocalMediationAds::CreateMRec(const std::string& adUnitId, float x, float y) {
    if (adUnitId.empty()) return;
    View& view = _mrecs[adUnitId];
    LocalAdScreen::Remove(view.drawn);
    view = View{};
    // Marks the coordinates as the ones to use; the stored `position` keeps its default and is
    // passed along unused in meaning until `UpdateMRecPosition` clears this flag.
    view.custom = true;
    view.customAt = {x, y};
    LoadView(EAdFormat::MRec, adUnitId);
}

void LocalMediationAds::LoadMRec(const std::string& adUnitId) {
    // Loads again for an existing view only; an unknown id is ignored without an event.
    if (_mrecs.count(adUnitId)) LoadView(EAdFormat::MRec, adUnitId);
}

void LocalMediationAds::ShowMRec(const std::string& adUnitId) {
    auto it = _mrecs.find(adUnitId);
    if (it == _mrecs.end()) return;
    it->second.shown = true;
    Redraw(EAdFormat::MRec, adUnitId);
}

void LocalMediationAds::HideMRec(const std::string& adUnitId) {
    auto it = _mrecs.find(adUnitId);
    if (it == _mrecs.end()) return;
    it->second.shown = false;
    Redraw(EAdFormat::MRec, adUnitId);
}

void LocalMediationAds::UpdateMRecPosition(const std::string& adUnitId, EAdViewPosition position) {
    auto it = _mrecs.find(adUnitId);
    if (it == _mrecs.end()) return;
    it->second.position = position;
    // Moving to a named position ends custom placement, though the old coordinates remain stored.
    it->second.custom = false;
    // Drawn again at the new place; a move is not a new impression.
    bool drawn = static_cast<bool>(it->second.drawn);
    // Whether it was drawn has to be noted before this removal. A view not on screen just keeps
    // the new position for its next `Redraw`.
    LocalAdScreen::Remove(it->second.drawn);
    if (drawn) {
        float d = LocalAdScreen::Density();
        it->second.drawn =
            LocalAdScreen::ShowBox("TestMRec", "Test ad", "MREC 300 x 250", {position, false, {}},
                                   {kMRecSize.x * d, kMRecSize.y * d}, {0.42f, 0.36f, 0.78f, 1});
    }
}

// Answers from the flags and not from the drawn object: true once the banner is both loaded and
// asked for.
bool LocalMediationAds::BannerVisible(const std::string& adUnitId) const {
    auto it = _banners.find(adUnitId);
    return it != _banners.end() && it->second.loaded && it->second.shown;
}

bool LocalMediationAds::MRecVisible(const std::string& adUnitId) const {
    auto it = _mrecs.find(adUnitId);
    return it != _mrecs.end() && it->second.loaded && it->second.shown;
}

EAdViewPosition LocalMediationAds::MRecPosition(const std::string& adUnitId) const {
    auto it = _mrecs.find(adUnitId);
    // An unknown id gives the same answer as a view really placed at the bottom centre, so this
    // cannot be used to test for existence.
    return it == _mrecs.end() ? EAdViewPosition::BottomCenter : it->second.position;
}

bool LocalMediationAds::MRecCustom(const std::string& adUnitId) const {
    auto it = _mrecs.find(adUnitId);
    return it != _mrecs.end() && it->second.custom;
}

Vector2 LocalMediationAds::MRecCustomAt(const std::string& adUnitId) const {
    auto it = _mrecs.find(adUnitId);
    // Meaningful while `MRecCustom` is true, since the coordinates outlive a move to a named
    // position.
    return it == _mrecs.end() ? Vector2{} : it->second.customAt;
}

std::string LocalMediationAds::BannerExtra(const std::string& adUnitId,
                                           const std::string& key) const {
    auto it = _banners.find(adUnitId);
    // An unknown banner and a key that was never set both come back as an empty string.
    if (it == _banners.end()) return {};
    auto e = it->second.extras.find(key);
    return e == it->second.extras.end() ? std::string() : e->second;
}

Color LocalMediationAds::BannerBackground(const std::string& adUnitId) const {
    auto it = _banners.find(adUnitId);
    return it == _banners.end() ? Color{} : it->second.background;
}

// Interstitial and rewarded ----------------------------------------------------------------

void LocalMediationAds::LoadFullScreen(EAdFormat format, const std::string& adUnitId) {
    if (adUnitId.empty()) return;
    int error = NextLoadError(format, adUnitId);
    Later(Alive(), GetOptions().latencySeconds, [this, format, adUnitId, error] {
        auto& ads = format == EAdFormat::Interstitial ? _interstitials : _rewarded;
        FullScreen& ad = ads[adUnitId];
        // A failed load does not clear `ready`, so an ad loaded earlier can still be shown.
        if (error) {
            if (auto& failed = Events(format).loadFailed) failed(adUnitId, error);
            return;
        }
        // Set before the event so that a `loaded` handler can show the ad immediately.
        ad.ready = true;
        if (auto& loaded = Events(format).loaded) loaded(Info(format, adUnitId));
    });
}

void LocalMediationAds::ShowFullScreen(EAdFormat format, const std::string& adUnitId,
                                       const std::string& placement) {
    auto& ads = format == EAdFormat::Interstitial ? _interstitials : _rewarded;
    // An id that was never loaded gets a fresh entry here that is not ready, and so takes the
    // failure path below.
    FullScreen& ad = ads[adUnitId];
    AdInfo info = Info(format, adUnitId, placement);
    int code = !ad.ready || ad.showing ? kNotReady : GetOptions().showErrorCode;
    if (code != 0) {
        // A forced show error uses up a ready ad. If the same id is already on screen and its next
        // ad has loaded, that next ad stays ready.
        ad.ready = ad.ready && ad.showing;
        Later(Alive(), 0, [this, format, code, info] {
            if (auto& failed = Events(format).displayFailed) failed(code, info);
        });
        return;
    }
    // Cleared as the ad goes up, so a load made while it is showing can prepare the next one under
    // the same id.
    ad.ready = false;
    ad.showing = true;
    ad.placement = placement;
    CountImpression(format);
    bool rewarded = format == EAdFormat::Rewarded;
    LocalAdScreen::ShowFullScreen(
        rewarded ? "Test rewarded ad" : "Test interstitial",
        rewarded ? "Watch to the end for the reward" : "Close it with the X",
        [this, alive = Alive(), format, adUnitId] {
            // The overlay holds this callback directly instead of going through `Later`, so it has
            // to check for itself that the network still exists before using `this`.
            if (alive.lock()) CloseFullScreen(format, adUnitId);
        },
        [this, alive = Alive(), format, info] {
            if (!alive.lock()) return;
            if (auto& clicked = Events(format).clicked) clicked(info);
        });
    Later(Alive(), 0, [this, format, info] {
        // Both events share one queued step, which fixes their order: displayed first, then paid.
        if (auto& displayed = Events(format).displayed) displayed(info);
        if (auto& paid = Events(format).revenuePaid) paid(info);
    });
    // Gives this show a number that its timers remember. Each later show or accepted close raises
    // the counter, which turns the older timers into no-ops.
    int serial = ++_showSerial;
    if (rewarded)
        Later(Alive(), GetOptions().rewardAfterSeconds, [this, adUnitId, info, serial] {
            FullScreen& shown = _rewarded[adUnitId];
            // The reward needs the ad to stay up for the whole delay. If this show is number 1 and
            // the player closes early, the counter becomes 2 and the timer still holding 1 grants
            // nothing.
            if (!shown.showing || serial != _showSerial) return;
            if (auto& reward = Events(EAdFormat::Rewarded).rewardReceived) reward("coins", 1, info);
        });
    if (GetOptions().autoCloseSeconds > 0)
        Later(Alive(), GetOptions().autoCloseSeconds, [this, serial] {
            // Without the comparison, a timer left from an ad closed by hand could shut the one
            // shown after it.
            if (serial == _showSerial) LocalAdScreen::CloseFullScreen();
        });
}

void LocalMediationAds::CloseFullScreen(EAdFormat format, const std::string& adUnitId) {
    auto& ads = format == EAdFormat::Interstitial ? _interstitials : _rewarded;
    FullScreen& ad = ads[adUnitId];
    // A repeated close is ignored, so `hidden` is sent once per show.
    if (!ad.showing) return;
    ad.showing = false;
    // Cancels the reward and auto-close timers of the show that just ended.
    ++_showSerial;
    // Uses the placement saved at show time, so `hidden` names the same one as `displayed`.
    AdInfo info = Info(format, adUnitId, ad.placement);
    Later(Alive(), 0, [this, format, info] {
        if (auto& hidden = Events(format).hidden) hidden(info);
    });
}

void LocalMediationAds::LoadInterstitial(const std::string& adUnitId) {
    LoadFullScreen(EAdFormat::Interstitial, adUnitId);
}

bool LocalMediationAds::IsInterstitialReady(const std::string& adUnitId) const {
    auto it = _interstitials.find(adUnitId);
    // Uses `find` because a query should not create an entry, as indexing would. The answer turns
    // false once the ad is shown and true again after the next successful load.
    return it != _interstitials.end() && it->second.ready;
}

void LocalMediationAds::ShowInterstitial(const std::string& adUnitId,
                                         const std::string& placement) {
    ShowFullScreen(EAdFormat::Interstitial, adUnitId, placement);
}

void LocalMediationAds::LoadRewardedAd(const std::string& adUnitId) {
    LoadFullScreen(EAdFormat::Rewarded, adUnitId);
}

bool LocalMediationAds::IsRewardedAdReady(const std::string& adUnitId) const {
    auto it = _rewarded.find(adUnitId);
    return it != _rewarded.end() && it->second.ready;
}

void LocalMediationAds::ShowRewardedAd(const std::string& adUnitId) {
    // Rewarded ads take no placement from the caller, so their events carry an empty one.
    ShowFullScreen(EAdFormat::Rewarded, adUnitId, {});
}

}  // namespace Platform
