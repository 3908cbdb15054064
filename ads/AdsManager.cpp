// The ad manager's network-independent rules: counters, reload schedule, pacing and events.
#include "ads/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analytics/FirebaseRemoteData.h"
#include "analytics/HandleAppsflyer.h"
#include "analytics/HandleFireBase.h"
#include "framework/Messenger.h"
#include "framework/PDebug.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Reachability.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/screen/Screen.h"

namespace Game {

namespace {

// The paid-impression event's parameters and values.
constexpr const char* kAdPlatform = "ad_platform";
constexpr const char* kAdSource = "ad_source";
constexpr const char* kAdUnitName = "ad_unit_name";
constexpr const char* kAdFormat = "ad_format";
constexpr const char* kValue = "value";
constexpr const char* kCurrency = "currency";
constexpr const char* kUsd = "USD";

// Any type other than the two named here is reported as AppLovin, including an enum value added
// later without a case of its own.
const char* PlatformName(EMediationNetworkType type) {
    switch (type) {
        case EMediationNetworkType::GoogleAdMob:
            return "Google AdMob";
        case EMediationNetworkType::IronSource:
            return "Ironsource";
        default:
            return "AppLovin";
    }
}

std::string Code(int err) {
    return std::to_string(err);
}

}  // namespace

void AdsManager::Awake() {
    SceneSingleton<AdsManager>::Awake();
    // A duplicate manager stops here, so only the instance the base class kept registers itself
    // and subscribes. OnDestroy makes the same test before undoing this.
    if (instance.Get() != this) return;
    AdsReferences::SetAds(this);
    // The remote identifiers' built-in values are this manager's own.
    Platform::Ref<AdsManager> self(this);
    // The lambda reads the fields on each call rather than now, so it returns whatever identifiers
    // they hold by then, and a default-constructed set once the manager is gone.
    FirebaseRemoteData::SetAdUnitDefaultsSource([self]() -> AdUnitDefaults {
        if (!self) return {};
        return {self->aoaID, self->nativeID, self->mrecID, self->COLLAP_AD_ID()};
    });
    // Takes the current value first and then follows changes, because GetNativeAdOnOff and
    // GetInterAdCampingTime test this flag on every call.
    isNonOrganicUser = HandleAppsflyer::IsNonOrganicUser();
    nonOrganicConnection = HandleAppsflyer::nonOrganicUserChanged.Connect([self](bool value) {
        if (self) self->SetIsNonOrganicUser(value);
    });
}

void AdsManager::Start() {
    CountLaunch();
}

void AdsManager::OnDestroy() {
    if (instance.Get() == this) {
        // Clears the reference only while it still points here, so another manager that has
        // registered since stays reachable.
        if (AdsReferences::Ads() == this) AdsReferences::SetAds(nullptr);
        FirebaseRemoteData::SetAdUnitDefaultsSource(nullptr);
        HandleAppsflyer::nonOrganicUserChanged.Disconnect(nonOrganicConnection);
    }
    SceneSingleton<AdsManager>::OnDestroy();
}

// Launch counting -----------------------------------------------------------------------------

std::string AdsManager::ShortDateText() {
    // Uses local time, so the counted day changes at the player's midnight. Month and day are not
    // padded: 7 March 2025 gives "3/7/2025". CountLaunch saves this text and compares it on the
    // next launch, so a change of format would make that launch count as a new day.
    Platform::DateTime now = Platform::Clock::LocalNow();
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d/%04d", now.month, now.day, now.year);
    return text;
}

void AdsManager::CountLaunch() {
    using Platform::Preferences;
    // The member keeps the number of launches before this one, while the preference includes it:
    // the fifth launch reads 4 and saves 5.
    openGameCount = Preferences::GetInt(OPEN_GAME_COUNT, 0);
    Preferences::SetInt(OPEN_GAME_COUNT, openGameCount + 1);
    std::string today = ShortDateText();
    std::string stored = Preferences::GetString(AD_DATE_KEY, "");
    // The default of -1 makes the first counted day number 0 after the increment below.
    int dayCount = Preferences::GetInt(AD_DAY_COUNT_KEY, -1);
    int openCount = 1;
    // Only equality is tested, so any other date starts a new day, even an earlier one after the
    // clock is set back. Three launches on one date give open counts 1, 2 and 3; the first launch
    // on the next date raises the day count by one, however many days were skipped, and starts
    // again at 1.
    if (today == stored) {
        openCount = Preferences::GetInt(AD_OPEN_COUNT_KEY, 0) + 1;
        Preferences::SetInt(AD_OPEN_COUNT_KEY, openCount);
    } else {
        dayCount += 1;
        Preferences::SetInt(AD_DAY_COUNT_KEY, dayCount);
        Preferences::SetInt(AD_OPEN_COUNT_KEY, 1);
        Preferences::SetString(AD_DATE_KEY, today);
    }
    PFramework::PDebug::Log(
        PFramework::PDebug::Format("AD_COUNTER [Day: {0} - OpenCount: {1}]",
                                   {std::to_string(dayCount), std::to_string(openCount)}));
}

// Queries --------------------------------------------------------------------------------------

bool AdsManager::IsMRECReady() const {
    // The flag is set by the first successful load, and a later failed load does not clear it.
    return isMRECReady || !FirebaseRemoteData::MREC_AD_ON_OFF();
}

bool AdsManager::IsPortrait() const {
    auto o = Platform::Screen::Orientation();
    return o == Platform::EScreenOrientation::Portrait ||
           o == Platform::EScreenOrientation::PortraitUpsideDown;
}

bool AdsManager::GetNativeAdOnOff() const {
    return isNonOrganicUser ? FirebaseRemoteData::NATIVE_AD_ON_OFF_PAID()
                            : FirebaseRemoteData::NATIVE_AD_ON_OFF();
}

int AdsManager::GetInterAdCampingTime() const {
    return isNonOrganicUser ? FirebaseRemoteData::INTER_AD_CAPPING_TIME_PAID()
                            : FirebaseRemoteData::INTER_AD_CAPPING_TIME();
}

bool AdsManager::IsConnectionNetwork() {
    return Platform::Reachability::IsOnline();
}

// Timers ---------------------------------------------------------------------------------------

Platform::Routine AdsManager::After(float seconds, Action fn) {
    // The coroutine takes `fn` by value, so its frame keeps the callable alive through the wait.
    // Real time lets the delay run even when the game's time scale is zero.
    co_await Platform::WaitForSecondsRealtime(seconds);
    if (fn) fn();
}

// Callers in this class pass lambdas holding a bare `this`, which relies on the routine being
// started on the manager itself and not outliving it.
int AdsManager::Schedule(float seconds, Action fn) {
    return StartRoutine(After(seconds, std::move(fn)));
}

void AdsManager::CancelScheduled(int& id) {
    // An id of 0 means nothing is scheduled. Resetting the caller's variable makes a second cancel
    // do nothing instead of stopping a routine by a stale id.
    if (id) StopRoutine(id);
    id = 0;
}

float AdsManager::RetryDelay(int counter) {
    // The exponent is capped at 6, so the delay never passes 64 seconds: a counter of 3 gives 8, 6
    // gives 64, and 9 still gives 64.
    return static_cast<float>(std::pow(2.0, std::min(6, counter)));
}

// Start-up -------------------------------------------------------------------------------------

void AdsManager::Init() {
    auto dayAgo = Platform::Clock::Now() - std::chrono::hours(24);
    // A close time one day back means that any interval shorter than 86,400 seconds already counts
    // as passed at start-up.
    timeCloseIntersAds = dayAgo;
    timeOutGame = dayAgo;
    // Replaces the built-in identifiers with the ones remote data gives; loads that read these
    // fields must therefore come after Init.
    aoaID = FirebaseRemoteData::OPEN_AD_ID();
    mrecID = FirebaseRemoteData::MREC_AD_ID();
    nativeID = FirebaseRemoteData::NATIVE_AD_ID();
    HandleFireBase::LogEventWithParameter(HandleFireBase::INIT_ADS, {});
}

void AdsManager::OnSdkInitializedEvent() {
    InitInterstitialCallback();
    InitRewardedCallback();
    InitBannerCallback();
    InitMRECCallback();
    // Set after the formats are wired and before the broadcast, so a listener that checks
    // InitDone() sees true and finds the callbacks in place.
    initDone = true;
    Messenger::Broadcast(GameEvent::AdSdkInitialized);
}

// Interstitial ---------------------------------------------------------------------------------

void AdsManager::OnInterstitialLoadedEvent() {
    interstitialRetryAttempt = kFullScreenRetryStart;
    HandleFireBase::LogEventWithString(HandleFireBase::AD_INTER_LOAD);
}

void AdsManager::OnInterstitialLoadFailedEvent(int err) {
    interstitialRetryAttempt += 1;
    // The counter starts at 2 and is raised before the delay is computed, so failures in a row
    // wait 8, 16, 32 and then 64 seconds. A successful load returns it to 2.
    Schedule(RetryDelay(interstitialRetryAttempt), [this] { LoadInterstitial(); });
    HandleFireBase::LogEventWithParameter(
        HandleFireBase::AD_INTER_LOAD_FAIL,
        {FirebaseParam(HandleFireBase::PARAM_ERRORMSG, Code(err))});
    HandleAppsflyer::LogEventWithName(HandleAppsflyer::AF_INTER_LOAD_FAIL);
}

void AdsManager::OnInterstitialDisplayedEvent() {
    HandleAppsflyer::LogEventWithName(HandleAppsflyer::AF_INTERS_DISPLAYED);
    HandleFireBase::LogEventWithParameter(
        HandleFireBase::AD_INTER_SHOW,
        {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, placementInter)});
}

void AdsManager::OnInterstitialDisplayFailedEvent(int err) {
    // No hidden event is relied on after a failed display: the flag is cleared at once, or
    // FullScreenAdShowing would keep reporting an ad. The reload is immediate too, without the
    // retry delay.
    interShowing = false;
    LoadInterstitial();
    HandleFireBase::LogEventWithParameter(
        HandleFireBase::AD_INTER_SHOW_FAIL,
        {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, placementInter),
         FirebaseParam(HandleFireBase::PARAM_ERRORMSG, Code(err))});
}

void AdsManager::OnInterstitialClickedEvent() {
    HandleFireBase::LogEventWithParameter(
        HandleFireBase::AD_INTER_CLICK,
        {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, placementInter)});
}

void AdsManager::OnInterstitialHiddenEvent() {
    // The flag outlives the close by half a second, so code that runs just after the ad still sees
    // a full-screen ad as showing.
    Schedule(kAfterCloseDelay, [this] { ResetInterState(); });
    // Taken at the close itself, not after the delay, so pacing is measured from the moment the ad
    // went away.
    timeCloseIntersAds = Platform::Clock::Now();
    Schedule(kAfterCloseDelay, [this] { LoadInterstitial(); });
}

// Rewarded -------------------------------------------------------------------------------------

void AdsManager::OnRewardedLoadedEvent() {
    rewardedRetryAttempt = kFullScreenRetryStart;
}

void AdsManager::OnRewardedLoadFailedEvent(int err) {
    rewardedRetryAttempt += 1;
    // Follows the interstitial schedule, with a counter of its own, so failures of one format do
    // not slow the other.
    Schedule(RetryDelay(rewardedRetryAttempt), [this] { LoadRewarded(); });
    HandleFireBase::LogEventWithParameter(
        HandleFireBase::ADS_REWARD_LOAD_FAIL,
        {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, placementReward),
         FirebaseParam(HandleFireBase::PARAM_ERRORMSG, Code(err))});
}

void AdsManager::OnRewardedDisplayedEvent() {
    HandleAppsflyer::LogEventWithName(HandleAppsflyer::AF_REWARDED_AD_DISPLAYED);
    HandleFireBase::LogEventWithParameter(
        HandleFireBase::ADS_REWARD_SHOW,
        {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, placementReward)});
}

void AdsManager::OnRewardedDisplayFailedEvent(int err) {
    rewardShowing = false;
    LoadRewarded();
    HandleFireBase::LogEventWithParameter(
        HandleFireBase::ADS_REWARD_SHOW_FAIL,
        {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, placementReward),
         FirebaseParam(HandleFireBase::PARAM_ERRORMSG, Code(err))});
}

void AdsManager::OnRewardedClickedEvent() {
    HandleFireBase::LogEventWithParameter(
        HandleFireBase::ADS_REWARD_CLICK,
        {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, placementReward)});
}

void AdsManager::OnRewardedHiddenEvent() {
    Schedule(kAfterCloseDelay, [this] { ResetRewardState(); });
    // Writes the same close time as an interstitial does, so a rewarded ad also restarts the
    // interval measured from it.
    timeCloseIntersAds = Platform::Clock::Now();
    Schedule(kAfterCloseDelay, [this] { LoadRewarded(); });
}

void AdsManager::OnAdReceivedRewardEvent() {
    HandleAppsflyer::LogEventWithName(HandleAppsflyer::AF_REWARDED_AD_COMPLETED);
    HandleFireBase::LogEventWithParameter(
        HandleFireBase::ADS_REWARD_COMPLETE,
        {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, placementReward)});
    timeCloseIntersAds = Platform::Clock::Now();
    // Runs last, once the events are logged and the close time is set, so game code in the
    // callback sees the updated state.
    if (callbackReward) callbackReward();
}

void AdsManager::OnRewardedOffer(const std::string& placement) {
    // Kept because the later show, click, failure and completion events carry no placement and
    // report this one.
    placementReward = placement;
    HandleFireBase::LogEventWithParameter(
        HandleFireBase::ADS_REWARD_OFFER,
        {FirebaseParam(HandleFireBase::PARAM_PLACEMENT, placementReward)});
}

// App-open and MREC ----------------------------------------------------------------------------

void AdsManager::OnAOAFailedEvent(const std::string& err) {
    // Cleared on failure as well, so an ad that could not be shown does not leave
    // FullScreenAdShowing true.
    aoaShowing = false;
    aoaRetryAttempt += 1;
    PFramework::PDebug::Log("AOA failed: " + err);
    // The counter starts at 0 and is raised first, so the waits are 2, 4, 8 seconds and so on up
    // to 64.
    Schedule(RetryDelay(aoaRetryAttempt), [this] { LoadAOA(); });
}

void AdsManager::OnAOAHiddenEvent() {
    // Unlike the other full-screen formats, the state clears and the reload starts without a
    // delay.
    aoaShowing = false;
    LoadAOA();
}

void AdsManager::OnAOALoadedEvent() {
    aoaRetryAttempt = kViewRetryStart;
}

void AdsManager::OnMRECLoadedEvent() {
    mrecRetryAttempt = kViewRetryStart;
    isMRECReady = true;
}

void AdsManager::OnMRECLoadFailedEvent(int) {
    // Computed before the increment, so the first retry comes after 1 second, then 2, then 4, one
    // step behind the app-open schedule.
    float delay = RetryDelay(mrecRetryAttempt);
    mrecRetryAttempt += 1;
    Schedule(delay, [this] { LoadMREC(); });
}

// Paid impressions -----------------------------------------------------------------------------

void AdsManager::OnAdRevenuePaidEvent(const RevalueInfor& impressionData) {
    // Straight to the analytics service: the value travels as a number, not as text.
    Platform::Analytics::Backend().LogEvent(
        HandleFireBase::AD_IMPRESSION,
        {{kAdPlatform, std::string(PlatformName(impressionData.NetworkType()))},
         {kAdSource, impressionData.Network()},
         {kAdUnitName, impressionData.ID()},
         {kAdFormat, impressionData.Placement()},
         {kValue, impressionData.Revenue()},
         {kCurrency, std::string(kUsd)}});
    // Attribution receives the network type as its enum number, where the analytics event carries
    // the name from PlatformName.
    HandleAppsflyer::LogAdRevenue(
        impressionData.Network(), static_cast<std::int32_t>(impressionData.NetworkType()),
        impressionData.Revenue(), impressionData.Currency(),
        {{kAdFormat, impressionData.Placement()}, {kAdUnitName, impressionData.ID()}});
}

void AdsManager::OnDirectAdPaid(const Platform::AdValue& value, const std::string& adUnitId,
                                const std::string& format) {
    // The network reports millionths of a currency unit, so 2500 becomes 0.0025. The division is
    // done in float, which keeps about seven significant digits. Without a manager the impression
    // is dropped.
    if (AdsManager* ads = Instance())
        ads->OnAdRevenuePaidEvent(
            RevalueInfor(EMediationNetworkType::GoogleAdMob, "Google AdMob", adUnitId, format,
                         static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f),
                         value.currencyCode));
}

}  // namespace Game
