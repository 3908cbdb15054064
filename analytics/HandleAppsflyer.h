// The game's one way to the attribution service: it starts the service on its first frame, sends
// attribution events and ad-revenue records, and decides once per install, from the first
// conversion data that carries a status, whether the player came from a paid campaign.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "analytics/AppsflyerParams.h"
#include "framework/SceneSingleton.h"
#include "platform/Attribution.h"
#include "platform/engine/Signal.h"

namespace Game {

class HandleAppsflyer : public PFramework::SceneSingleton<HandleAppsflyer>,
                        public Platform::IConversionListener {
public:
    static constexpr const char* FullTypeName = "Game.HandleAppsflyer";

    // Preference key: 1 for a non-organic install, 0 for an organic one; absent until decided.
    static constexpr const char* IS_NON_ORGANIC = "isNonOrganic";

    // Attribution event names and parameter keys.
    static constexpr const char* AF_INTER_LOAD_FAIL = "af_inter_load_fail";
    static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
    static constexpr const char* AF_INTERS_CALL_SHOW = "af_inters_call_show";
    static constexpr const char* AF_INTERS_PASSED_CAPPING_TIME = "af_inters_passed_capping_time";
    static constexpr const char* AF_INTERS_AVAILABLE = "af_inters_available";
    static constexpr const char* AF_REWARDED_CALL_SHOW = "af_rewarded_call_show";
    static constexpr const char* AF_REWARDED_AVAILABLE = "af_rewarded_available";
    static constexpr const char* AF_REWARDED_AD_DISPLAYED = "af_rewarded_ad_displayed";
    static constexpr const char* AF_REWARDED_AD_COMPLETED = "af_rewarded_ad_completed";
    static constexpr const char* AF_ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
    static constexpr const char* AF_COMPLETE_REGISTRATION = "af_complete_registration";
    static constexpr const char* AF_TUTORIAL_COMPLETION = "af_tutorial_completion";
    static constexpr const char* AF_LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr const char* AF_LEVEL_ACHIEVED_MINI = "af_level_achieved_mini";
    static constexpr const char* AF_STATUS = "af_status";
    static constexpr const char* NON_ORGANIC = "Non-organic";

    // Scene data. The developer key and app id are settings: left empty here, they are read from
    // the settings file when the manager wakes. Never log them.
    std::string devKey;
    std::string appID;
    std::string UWPAppID;    // not used on this platform
    std::string macOSAppID;  // not used on this platform
    bool isDebug = false;
    bool getConversionData = true;
    bool forceNonOrganic = false;

    // Whether this launch treats the player as non-organic; false until decided this launch.
    static bool IsNonOrganicUser() { return nonOrganicUser; }
    // Raised whenever the decision above is made, with its value; the ad manager mirrors it.
    static inline Platform::Signal<bool> nonOrganicUserChanged;
    // A new launch, for tests: undecided and no listeners.
    static void ResetLaunchState();

    // Sending never fails visibly and needs no manager in the scene.
    static void LogEventWithName(const std::string& eventName);
    static void LogEventWithParam(const std::string& eventName, const AppsflyerParams& param);
    // "game_type" is sent only when `gameType` is not empty.
    static void LogEventTutorial(const std::string& af_success, const std::string& af_tutorial_id,
                                 const std::string& gameType);
    static void LogEventLevelAchieved(const std::string& af_game_type, const std::string& af_level,
                                      const std::string& af_score);
    static void LogEventLevelAchieved(const std::string& af_level, const std::string& af_score);
    // Writes a debug line only.
    static void LogEventAchievementUnlock(const std::string& content_id,
                                          const std::string& af_level);
    // `networkType` is the mediation platform's code (1, 2 or 3); `dic` extra parameters.
    static void LogAdRevenue(const std::string& monetizationNetwork, std::int32_t networkType,
                             double eventRevenue, const std::string& revenueCurrency,
                             const std::map<std::string, std::string>& dic);

    // Attribution callbacks, delivered by the service on the main loop.
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void SetNonOrganicUser(bool value);

    static inline bool nonOrganicUser = false;
    bool registeredAsListener = false;
};

}  // namespace Game
