// The attribution manager. The non-organic decision is kept in the preference store so the first
// answer holds for good: later conversion data, in this launch or any other, changes nothing.
#include "analytics/HandleAppsflyer.h"

#include <cctype>

#include "analytics/AppSettings.h"
#include "platform/Preferences.h"
#include "platform/engine/Log.h"

namespace Game {

namespace {
// Passes game events and ad revenue to the attribution backend and settles whether the player is
// non-organic. Awake fills in the settings that Start hands to Init, and Start publishes an
// already stored answer before it starts the service. If none is stored, the first conversion data
// with a status decides: the answer is written to preferences, then goes through SetNonOrganicUser
// to the static flag and the signal. The logging methods are static and read none of the object's
// state.
std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

// The stored preference is left alone, so the next Start publishes the saved answer again.
void HandleAppsflyer::ResetLaunchState() {
    nonOrganicUser = false;
    nonOrganicUserChanged.Clear();
}

// The flag is set before the signal, so a listener that calls IsNonOrganicUser sees the new value.
// The signal is raised even when the value is unchanged.
void HandleAppsflyer::SetNonOrganicUser(bool value) {
    nonOrganicUser = value;
    nonOrganicUserChanged.Raise(value);
}

void HandleAppsflyer::Awake() {
    SceneSingleton<HandleAppsflyer>::Awake();
    // A value set in the scene wins over the settings file.
    if (devKey.empty()) devKey = AppSettings::Text("attribution", "devKey");
    if (appID.empty()) appID = AppSettings::Text("attribution", "appId");
}

void HandleAppsflyer::Start() {
    Platform::IAttributionService& service = Platform::Attribution::Backend();
    service.StartAdRevenue();
    service.SetIsDebug(isDebug);
    service.Init(devKey, appID, getConversionData ? this : nullptr);
    registeredAsListener = getConversionData;
    // Forcing writes the stored answer, so it outlasts this launch: it stays 1 after the flag is
    // switched off, and conversion data no longer changes it.
    if (forceNonOrganic) Platform::Preferences::SetInt(IS_NON_ORGANIC, 1);
    if (Platform::Preferences::HasKey(IS_NON_ORGANIC))
        SetNonOrganicUser(Platform::Preferences::GetInt(IS_NON_ORGANIC) == 1);
    service.Start();
}

// Only an instance that registered itself in Start removes the listener; one that never started,
// or ran with getConversionData off, leaves the service's listener alone.
void HandleAppsflyer::OnDestroy() {
    // The service outlives this object; it must not call back into a destroyed one.
    if (registeredAsListener) Platform::Attribution::Backend().SetConversionListener(nullptr);
    registeredAsListener = false;
    SceneSingleton<HandleAppsflyer>::OnDestroy();
}

void HandleAppsflyer::onConversionDataSuccess(const std::string& conversionData) {
    Platform::IAttributionService& service = Platform::Attribution::Backend();
    std::map<std::string, std::string> data = service.CallbackStringToMap(conversionData);
    service.AFLog("onConversionDataSuccess", "conversion data received");
    if (Platform::Preferences::HasKey(IS_NON_ORGANIC)) return;
    auto status = data.find(AF_STATUS);
    // Leaving without writing keeps the question open, so later conversion data can still decide.
    if (status == data.end()) return;
    // Letter case is ignored: "NON-ORGANIC" stores 1, while "Organic" or any other text, even an
    // empty one, stores 0.
    bool nonOrganic = Lower(status->second) == Lower(NON_ORGANIC);
    Platform::Preferences::SetInt(IS_NON_ORGANIC, nonOrganic ? 1 : 0);
    SetNonOrganicUser(nonOrganic);
}

void HandleAppsflyer::onConversionDataFail(const std::string& error) {
    Platform::Attribution::Backend().AFLog("didReceiveConversionDataWithError", error);
}

void HandleAppsflyer::onAppOpenAttribution(const std::string& attributionData) {
    Platform::IAttributionService& service = Platform::Attribution::Backend();
    service.CallbackStringToMap(attributionData);  // parsed, as the service expects; unused
    service.AFLog("onAppOpenAttribution", attributionData);
}

void HandleAppsflyer::onAppOpenAttributionFailure(const std::string& error) {
    Platform::Attribution::Backend().AFLog("onAppOpenAttributionFailure", error);
}

void HandleAppsflyer::LogEventWithName(const std::string& eventName) {
    Platform::Log::Debug("Appsflyer EVENT " + eventName);
    Platform::Attribution::Backend().SendEvent(eventName, {});
}

void HandleAppsflyer::LogEventWithParam(const std::string& eventName,
                                        const AppsflyerParams& param) {
    Platform::Attribution::Backend().SendEvent(eventName, {{param.Key(), param.Value()}});
}

void HandleAppsflyer::LogEventTutorial(const std::string& af_success,
                                       const std::string& af_tutorial_id,
                                       const std::string& gameType) {
    std::map<std::string, std::string> values = {{"af_success", af_success},
                                                 {"af_tutorial_id", af_tutorial_id}};
    if (!gameType.empty()) values["game_type"] = gameType;
    Platform::Attribution::Backend().SendEvent(AF_TUTORIAL_COMPLETION, values);
}

// The game type comes first here, and the event differs from the two-argument overload: ("a", "5",
// "100") sends the mini event with level 5 and score 100, ("5", "100") the ordinary one.
void HandleAppsflyer::LogEventLevelAchieved(const std::string& af_game_type,
                                            const std::string& af_level,
                                            const std::string& af_score) {
    Platform::Attribution::Backend().SendEvent(
        AF_LEVEL_ACHIEVED_MINI,
        {{"af_level", af_level}, {"af_score", af_score}, {"af_game_type", af_game_type}});
}

void HandleAppsflyer::LogEventLevelAchieved(const std::string& af_level,
                                            const std::string& af_score) {
    Platform::Attribution::Backend().SendEvent(AF_LEVEL_ACHIEVED,
                                               {{"af_level", af_level}, {"af_score", af_score}});
}

void HandleAppsflyer::LogEventAchievementUnlock(const std::string& content_id,
                                                const std::string& af_level) {
    Platform::Log::Debug("Appsflyer ACHIEVEMENT " + content_id + " level " + af_level);
}

void HandleAppsflyer::LogAdRevenue(const std::string& monetizationNetwork, std::int32_t networkType,
                                   double eventRevenue, const std::string& revenueCurrency,
                                   const std::map<std::string, std::string>& dic) {
    Platform::Attribution::Backend().LogAdRevenue(
        {monetizationNetwork, networkType, eventRevenue, revenueCurrency, dic});
}

}  // namespace Game
