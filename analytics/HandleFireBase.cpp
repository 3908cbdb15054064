// The analytics and remote-configuration manager. Every asynchronous step holds a handle to the
// manager rather than a pointer, so a step that ends after the manager has gone does nothing.
#include "analytics/HandleFireBase.h"

#include <charconv>
#include <cmath>
#include <map>

#include "analytics/FirebaseRemoteData.h"
#include "platform/RemoteConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"

namespace Game {

namespace {
// Brings up analytics, then loads remote settings into FirebaseRemoteData through a chain of
// callbacks. Start waits a delay, Initialize checks dependencies and InitRemoteConfig registers
// the built-in values; then come the fetch, the activation and CopyValues, each begun only from
// the completion of the step before. Remote values arrive as text, which is trimmed and parsed
// strictly by key type, and a value that does not parse stops the copy. Event logging stands apart
// from this chain: it turns arguments into backend parameters and does not wait for
// initialisation.
std::string Trim(const std::string& text) {
    const char* space = " \t\n\r\f\v";
    size_t first = text.find_first_not_of(space);
    // Blank or empty text ends here; without this exit substr would be given npos as its start and
    // throw.
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

// Only A to Z change, so the result does not depend on the locale; that is enough for comparing
// with "true" and "false".
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

const char* TypeName(ERemoteValueType type) {
    switch (type) {
        case ERemoteValueType::Int:
            return "a whole number";
        case ERemoteValueType::Bool:
            return "true or false";
        case ERemoteValueType::String:
            return "text";
    }
    return "a value";
}
}  // namespace

void HandleFireBase::Start() {
    Invoke([this] { Initialize(); }, kInitializeDelay);
}

void HandleFireBase::Initialize() {
    Platform::Ref<HandleFireBase> self(this);
    Platform::Analytics::Backend().CheckAndFixDependencies(
        [self](Platform::EDependencyStatus status) {
            if (!self) return;
            self->dependencyStatus = status;
            Platform::Log::Debug(std::string("Firebase dependency status: ") +
                                 Platform::DependencyStatusName(status));
            // Any other status ends the chain: collection is not switched on here, no fetch is
            // made and the remote settings are not touched.
            if (status != Platform::EDependencyStatus::Available) {
                Platform::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                                     Platform::DependencyStatusName(status));
                return;
            }
            Platform::IAnalyticsService& analytics = Platform::Analytics::Backend();
            analytics.SetAnalyticsCollectionEnabled(true);
            analytics.SetUserProperty(SIGN_UP_METHOD, SIGN_UP_METHOD_VALUE);
            self->InitRemoteConfig();
        });
}

// The defaults go in before the fetch, which starts only from their completion callback. BuiltIn
// reads the ad-unit source during this loop, so the identifiers registered are those it gives now.
void HandleFireBase::InitRemoteConfig() {
    std::map<std::string, Platform::RemoteDefault> defaults;
    for (const RemoteKey& key : FirebaseRemoteData::Keys())
        if (auto value = FirebaseRemoteData::BuiltIn(key.key)) defaults[key.key] = *value;
    Platform::Ref<HandleFireBase> self(this);
    Platform::RemoteConfig::Backend().SetDefaults(defaults, [self] {
        if (self) self->FetchDataAsync();
    });
}

void HandleFireBase::FetchDataAsync() {
    Platform::Ref<HandleFireBase> self(this);
    // Cache age zero: the server is asked on every launch.
    Platform::RemoteConfig::Backend().Fetch(0, [self] {
        if (self) self->FetchComplete();
    });
}

// Activation reports back through a callback, so initDone can be true before CopyValues has run;
// code that waits on it may still read built-in values.
void HandleFireBase::FetchComplete() {
    Platform::IRemoteConfigService& config = Platform::RemoteConfig::Backend();
    if (config.LastFetchStatus() == Platform::ELastFetchStatus::Success) {
        Platform::Ref<HandleFireBase> self(this);
        // The activation's result is ignored: the values are copied whether it is true or false.
        config.Activate([self](bool) {
            if (self) self->CopyValues();
        });
    } else {
        Platform::Log::Info(
            "Remote configuration: the fetch did not succeed; built-in values stay");
    }
    initDone = true;  // at once, whether or not the values arrive
}

// Works key by key with no rollback. If the eleventh key, LEVEL_SHOW_RATE, holds "abc", the ten
// before it are already stored and stay so, the eight after it are not read, and DisplayData is
// not reached.
void HandleFireBase::CopyValues() {
    for (const RemoteKey& key : FirebaseRemoteData::Keys()) {
        std::optional<Platform::RemoteDefault> value;
        switch (key.type) {
            case ERemoteValueType::Int:
                if (auto v = FirebaseToInt(key.key)) value = std::int64_t{*v};
                break;
            case ERemoteValueType::Bool:
                if (auto v = FirebaseToBool(key.key)) value = *v;
                break;
            case ERemoteValueType::String:
                // Any text is acceptable, so a text key cannot end the copy; blank text is stored
                // as an empty string.
                value = FirebaseToString(key.key);
                break;
        }
        // A value of the wrong type ends the copy: the keys after it keep the values they had,
        // rather than mixing a half-understood configuration into the game.
        if (!value || !FirebaseRemoteData::Store(key.key, *value)) {
            Platform::Log::Warning(std::string("Remote configuration: ") + key.key + " is not " +
                                   TypeName(key.type) + " (\"" +
                                   Platform::RemoteConfig::Backend().GetValue(key.key) +
                                   "\"); it and the keys after it keep their values");
            return;
        }
    }
    DisplayData();
}

void HandleFireBase::DisplayData() {
    Platform::Log::Debug(std::string("FBDT ") + NATIVE_AD_ON_OFF_PAID + " " +
                         (FirebaseRemoteData::NATIVE_AD_ON_OFF_PAID() ? "true" : "false"));
    Platform::Log::Debug(std::string("FBDT ") + INTER_AD_CAPPING_TIME_PAID + " " +
                         std::to_string(FirebaseRemoteData::INTER_AD_CAPPING_TIME_PAID()));
}

// The whole trimmed text must be a number that fits an int: " 45 " gives 45, while "45s", "4.5"
// and empty text give nullopt.
std::optional<int> HandleFireBase::FirebaseToInt(const std::string& key) {
    std::string text = Trim(Platform::RemoteConfig::Backend().GetValue(key));
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars does not accept a leading plus, so it is skipped by hand: "+7" gives 7. The
    // check after it is needed because "+-7" would otherwise parse as -7.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-') return std::nullopt;
    }
    if (first == last) return std::nullopt;
    int value = 0;
    auto result = std::from_chars(first, last, value);
    // The pointer test catches trailing characters; the error code catches text with no digits and
    // numbers out of range.
    if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
}

std::string HandleFireBase::FirebaseToString(const std::string& key) {
    return Trim(Platform::RemoteConfig::Backend().GetValue(key));
}

// Only these two words count, in any letter case: " TRUE " is true, while "1", "yes" and empty
// text give nullopt and so end the copy.
std::optional<bool> HandleFireBase::FirebaseToBool(const std::string& key) {
    std::string text = Lower(Trim(Platform::RemoteConfig::Backend().GetValue(key)));
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// One pass builds both the debug line and the parameters, so they list the arguments in the same
// order. With no arguments the event is still sent.
void HandleFireBase::LogEventWithParameter(const std::string& eventName,
                                           const std::vector<FirebaseParam>& args) {
    std::vector<Platform::AnalyticsParameter> params;
    params.reserve(args.size());
    std::string line = "GFirebase: " + eventName;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) line += ", ";
        line += " { " + args[i].Key() + " : " + args[i].Value() + " }";
        params.push_back({args[i].Key(), args[i].Value()});
    }
    Platform::Log::Debug(line);
    Platform::Analytics::Backend().LogEvent(eventName, params);
}

void HandleFireBase::LogEventWithString(const std::string& eventName) {
    Platform::Analytics::Backend().LogEvent(eventName, {});
}

void HandleFireBase::LogLevelStart(int level, int currentGold, const std::string& playType) {
    LogEventWithParameter(
        "level_start", {{"level", level}, {"current_gold", currentGold}, {"play_type", playType}});
}

void HandleFireBase::LogLevelComplete(int level, int timePlayed, const std::string& playType) {
    LogEventWithParameter("level_complete",
                          {{"level", level}, {"timeplayed", timePlayed}, {"play_type", playType}});
}

void HandleFireBase::LogLevelFail(int level, int failCount, const std::string& playType) {
    LogEventWithParameter("level_fail",
                          {{"level", level}, {"failcount", failCount}, {"play_type", playType}});
}

void HandleFireBase::LogAdCounter(int day, int openCount, double adRevalue,
                                  const std::string& adType) {
    // Rounds to five decimals: 0.0123456 becomes 1234.56, then 1235, then 0.01235. A positive
    // amount under 0.000005 becomes 0.
    double rounded = std::round(adRevalue * 1e5) / 1e5;
    LogEventWithParameter(
        "ad_counter",
        {{"day", day}, {"open_count", openCount}, {"ad_revalue", rounded}, {"ad_type", adType}});
}

// The time is passed on as given, without the rounding that LogAdCounter applies.
void HandleFireBase::LogTimeBetweenShows(const std::string& adType, double timeBetweenValue) {
    LogEventWithParameter("time_between_shows",
                          {{"ad_type", adType}, {"time_between_value", timeBetweenValue}});
}

}  // namespace Game
