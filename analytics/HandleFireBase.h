// The game's one way to the analytics and remote-configuration service. On its first frame it
// starts the service, registers every remote key's built-in value, fetches once and copies the
// activated values into FirebaseRemoteData; it also sends every analytics event, with text
// parameters, for the rest of the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseParam.h"
#include "framework/SceneSingleton.h"
#include "platform/Analytics.h"

namespace Game {

class HandleFireBase : public PFramework::SceneSingleton<HandleFireBase> {
public:
    static constexpr const char* FullTypeName = "Game.HandleFireBase";

    // Remote keys, in the order they are registered and copied.
    static constexpr const char* INTER_AD_CAPPING_TIME = "inter_ad_capping_time";
    static constexpr const char* OPEN_AD_CAPPING_TIME = "open_ad_capping_time";
    static constexpr const char* OPEN_AD_ID = "open_ad_id";
    static constexpr const char* NATIVE_AD_ID = "native_ad_id";
    static constexpr const char* MREC_AD_ID = "mrec_ad_id";
    static constexpr const char* OPEN_AD_ON_OFF = "open_ad_on_off";
    static constexpr const char* BANNER_AD_ON_OFF = "banner_ad_on_off";
    static constexpr const char* NATIVE_AD_ON_OFF = "native_ad_on_off";
    static constexpr const char* MREC_AD_ON_OFF = "mrec_ad_on_off";
    static constexpr const char* INTER_AD_ON_OFF = "inter_ad_on_off";
    static constexpr const char* LEVEL_SHOW_RATE = "level_show_rate";
    static constexpr const char* SHOW_RATE_OFF_COUNTRY = "show_rate_off_country";
    static constexpr const char* ON_OFF_INTERNET_CHECKING = "on_off_internet_checking";
    static constexpr const char* TIME_REFRESH_BANNER = "time_refresh_banner";
    static constexpr const char* TIME_AUTO_CLOSE_COLLAP_BANNER = "time_auto_close_collap_banner";
    static constexpr const char* COLLAP_AD_ID = "collap_ad_id";
    static constexpr const char* COLLAP_AD_ON_OFF = "collap_ad_on_off";
    static constexpr const char* NATIVE_AD_ON_OFF_PAID = "native_ad_on_off_paid";
    static constexpr const char* INTER_AD_CAPPING_TIME_PAID = "inter_ad_capping_time_paid";

    // Ad event names and their parameter keys.
    static constexpr const char* INIT_ADS = "init_ads";
    static constexpr const char* AD_INTER_LOAD = "ad_inter_load";
    static constexpr const char* AD_INTER_LOAD_FAIL = "ad_inter_load_fail";
    static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
    static constexpr const char* AD_INTER_SHOW_FAIL = "ad_inter_show_fail";
    static constexpr const char* AD_INTER_CLICK = "ad_inter_click";
    static constexpr const char* AD_INTER_TIME_LIMIT = "ad_inter_time_limit";
    static constexpr const char* ADS_REWARD_LOAD_FAIL = "ads_reward_load_fail";
    static constexpr const char* ADS_REWARD_SHOW = "ads_reward_show";
    static constexpr const char* ADS_REWARD_SHOW_FAIL = "ads_reward_show_fail";
    static constexpr const char* ADS_REWARD_CLICK = "ads_reward_click";
    static constexpr const char* ADS_REWARD_COMPLETE = "ads_reward_complete";
    static constexpr const char* ADS_REWARD_OFFER = "ads_reward_offer";
    static constexpr const char* ADS_REWARD_TIME_LIMIT = "ads_reward_time_limit";
    static constexpr const char* AD_IMPRESSION = "ad_impression";
    static constexpr const char* PARAM_ERRORMSG = "errormsg";
    static constexpr const char* PARAM_PLACEMENT = "placement";
    // The parameter keys of the game's own events (the event names are in Consts).
    static constexpr const char* PARAM_ID = "id";
    static constexpr const char* PARAM_SECONDS = "seconds";
    static constexpr const char* PARAM_AGE = "age";
    static constexpr const char* PARAM_SCENE = "scene";

    // The user property set once the service is available, and its value.
    static constexpr const char* SIGN_UP_METHOD = "sign_up_method";
    static constexpr const char* SIGN_UP_METHOD_VALUE = "Google";

    // Seconds from the first frame to the start of the service.
    static constexpr float kInitializeDelay = 0.5f;

    // True once the first fetch has completed, successfully or not. Nothing waits for it.
    bool InitDone() const { return initDone; }
    Platform::EDependencyStatus DependencyStatus() const { return dependencyStatus; }

    // The launch sequence's steps, each continuing on the main loop when its service call ends.
    void Initialize();
    void InitRemoteConfig();
    void FetchDataAsync();
    void FetchComplete();
    void DisplayData();

    // One activated value as text, trimmed of surrounding white space and parsed: a whole
    // decimal integer, or "true"/"false" in any letter case. nullopt when it does not parse.
    static std::optional<int> FirebaseToInt(const std::string& key);
    static std::string FirebaseToString(const std::string& key);
    static std::optional<bool> FirebaseToBool(const std::string& key);

    // Sends an event with its parameters in order, writing the debug line
    // "GFirebase: name { key : value },  { key : value }". Static: an event needs no state of
    // the manager, so it is sent even where no manager has been placed.
    static void LogEventWithParameter(const std::string& eventName,
                                      const std::vector<FirebaseParam>& args);
    // Sends an event without parameters.
    static void LogEventWithString(const std::string& eventName);

    // Fixed-name events that the game offers for level-based play and ad pacing.
    static void LogLevelStart(int level, int currentGold, const std::string& playType);
    static void LogLevelComplete(int level, int timePlayed, const std::string& playType);
    static void LogLevelFail(int level, int failCount, const std::string& playType);
    // "ad_revalue" is sent rounded to 5 decimals.
    static void LogAdCounter(int day, int openCount, double adRevalue, const std::string& adType);
    static void LogTimeBetweenShows(const std::string& adType, double timeBetweenValue);

protected:
    void Start() override;

private:
    void CopyValues();

    bool initDone = false;
    Platform::EDependencyStatus dependencyStatus = Platform::EDependencyStatus::UnavailableOther;
};

}  // namespace Game
