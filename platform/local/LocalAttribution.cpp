// The local attribution stand-in.
#include "platform/local/LocalAttribution.h"

#include <utility>

#include "platform/engine/Clock.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainLoop.h"
#include "platform/local/LocalEventLog.h"

namespace Platform {

// Records events and ad revenue as JSON entries in one file and delivers the configured conversion
// result to a listener. Init must come before Start, and StartAdRevenue before LogAdRevenue; calls
// out of that order are logged and dropped. SendEvent has no such condition. The listener is kept
// as a bare pointer that this class does not own, and it can be replaced or cleared until the data
// arrives.
void LocalAttribution::Init(const std::string& devKey, const std::string& appId,
                            IConversionListener* listener) {
    _devKey = devKey;
    _appId = appId;
    _listener = listener;
    _initialised = true;
    // The key and app id are settings that stay out of every log.
    AFLog("init", std::string("developer key ") + (devKey.empty() ? "missing" : "set") +
                      ", conversion listener " + (listener ? "registered" : "none"));
}

void LocalAttribution::Start() {
    if (!_initialised) {
        AFLog("start", "refused: the service has not been initialised");
        return;
    }
    // Repeated starts are ignored, so the conversion result is delivered at most once. A start
    // refused above leaves the flag unset and can be tried again after Init.
    if (_started) return;
    _started = true;
    // The listener is read when the data arrives, not now, so one cleared meanwhile is not called.
    MainLoop::Post(_options.latencySeconds, [this] {
        // The options are also read at this point, so conversion data changed during the latency
        // is what gets delivered.
        if (!_listener) return;
        if (_options.conversionData)
            _listener->onConversionDataSuccess(*_options.conversionData);
        else
            _listener->onConversionDataFail(_options.conversionError);
    });
}

void LocalAttribution::SendEvent(const std::string& name,
                                 const std::map<std::string, std::string>& values) {
    nlohmann::json entry = {
        {"event", name}, {"time", Clock::UnixSeconds()}, {"values", nlohmann::json(values)}};
    // Debug mode only adds the log line; the event is written either way.
    if (_debug) AFLog("event", name);
    LocalEventLog::Append(EventsFile, entry);
}

void LocalAttribution::LogAdRevenue(const AdRevenueRecord& record) {
    if (!_adRevenueStarted) {
        AFLog("adRevenue", "dropped a record: the ad-revenue module was not started");
        return;
    }
    nlohmann::json revenue = {
        {"monetizationNetwork", record.monetizationNetwork},
        {"mediationNetwork", record.mediationNetwork},
        {"eventRevenue", record.eventRevenue},
        {"revenueCurrency", record.revenueCurrency},
        {"additionalParameters", nlohmann::json(record.additionalParameters)}};
    LocalEventLog::Append(EventsFile, {{"adRevenue", revenue}, {"time", Clock::UnixSeconds()}});
}

std::map<std::string, std::string> LocalAttribution::CallbackStringToMap(const std::string& text) {
    std::map<std::string, std::string> values;
    std::string error;
    auto json = JsonText::Parse(text, error, {64, 1024 * 1024});
    if (json.is_discarded() || !json.is_object()) {
        // The caller gets an empty map, the same as for an empty object; only this log line tells
        // them apart.
        AFLog("CallbackStringToMap", "the callback data is not a JSON object");
        return values;
    }
    // Values that are not strings become their JSON text: {"a":"x","b":true} gives "x" and "true".
    // Invalid UTF-8 is replaced, where the default handler would throw.
    for (const auto& [key, value] : json.items())
        values[key] = value.is_string()
                          ? value.get<std::string>()
                          : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return values;
}

void LocalAttribution::AFLog(const std::string& tag, const std::string& message) {
    Log::Info("[attribution] " + tag + ": " + message);
}

std::vector<nlohmann::json> LocalAttribution::ReadEntries() {
    return LocalEventLog::Read(EventsFile);
}

}  // namespace Platform
