// The direct ad network, reached beside the mediation SDK: GoogleADManager starts it once and
// then runs the actions the ad manager handed over; GA_AOA holds the game's one app-open ad (kept
// four hours at most) and reports its outcomes through four hooks; GA_Inter holds the optional
// image interstitial of the birth-year screen. All process-wide (static) state.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class IFullScreenAd;
}

namespace Game {

class GoogleADManager {
public:
    static bool IsInitialized() { return _isInitialized; }
    // Starts the network; once it is up: the app-open unit, the image interstitial, then every
    // action of `onLoads` in order. `nativeID` is not used.
    static void Initialize(const std::string& aoaID, const std::string& nativeID,
                           const std::string& interImageID,
                           std::vector<std::function<void()>> onLoads);
    // Back to a new process's state (the test harness, through ProcessState).
    static void Reset();

private:
    static inline bool _isInitialized = false;
};

class GA_AOA {
public:
    using Clock = std::chrono::system_clock;

    // Hooks the ad manager fills in; the text is the error code in decimal.
    static inline std::function<void(const std::string&)> OnAdDisplayFailedEvent;
    static inline std::function<void()> OnAdHiddenEvent;
    static inline std::function<void()> OnAdLoadedEvent;
    static inline std::function<void(const std::string&)> OnAdLoadFailedEvent;
    static constexpr std::chrono::hours TIMEOUT{4};

    static void Initialize(const std::string& id) { _adUnitId = id; }
    static const std::string& AdUnitId() { return _adUnitId; }
    // Replaces the held ad with a newly requested one.
    static void LoadAd();
    // Shows the held ad when it is available; otherwise nothing.
    static void ShowAd();
    static void DestroyAd();
    // No app-open ad on screen, one held, and it is younger than TIMEOUT.
    static bool IsAppOpenAdAvailable();
    static bool IsShowingAppOpenAd() { return isShowingAppOpenAd; }
    static bool HoldsAd() { return _appOpenAd != nullptr; }
    static void OnAppOpenAdLoad(std::shared_ptr<Platform::IFullScreenAd> ad, int error);
    static void RegisterEventHandlers(Platform::IFullScreenAd& ad);
    static void Reset();

private:
    static inline Clock::time_point _expireTime = Clock::time_point::max();
    static inline std::string _adUnitId;
    static inline std::shared_ptr<Platform::IFullScreenAd> _appOpenAd;
    static inline bool isShowingAppOpenAd = false;
};

class GA_Inter {
public:
    static void Initialize(const std::string& id) { _adUnitId = id; }
    static const std::string& AdUnitId() { return _adUnitId; }
    // Asks for an image interstitial; a loaded one is held for the next ShowAd.
    static void LoadAd();
    // Shows the held interstitial and runs `callbackInter` when it closes or fails; with none
    // held (or one that cannot show), runs it at once.
    static void ShowAd(std::function<void()> callbackInter);
    static void DestroyAd();
    static bool HoldsAd() { return _interstitialAd != nullptr; }
    static void RegisterEventHandlers(Platform::IFullScreenAd& ad);
    static void Reset();

private:
    static inline std::shared_ptr<Platform::IFullScreenAd> _interstitialAd;
    static inline std::function<void()> callbackInter;
    static inline std::string _adUnitId;
};

}  // namespace Game
