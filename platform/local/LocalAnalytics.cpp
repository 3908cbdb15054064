// The local analytics stand-in.
#include "platform/local/LocalAnalytics.h"

#include <utility>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainLoop.h"
#include "platform/local/LocalEventLog.h"

namespace Platform {

// Answers the dependency check from the settable options and turns each logged event into one JSON
// entry in the events file. The collection switch gates only the logging of events. User
// properties stay in memory and are not written with the events. The check's status is copied when
// asked for, so options changed during the latency do not alter a pending answer.
void LocalAnalytics::CheckAndFixDependencies(std::function<void(EDependencyStatus)> done) {
    EDependencyStatus status = _options.dependencyStatus;
    MainLoop::Post(_options.latencySeconds, [done = std::move(done), status] { done(status); });
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    _collectionEnabled = enabled;
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    _userProperties[name] = value;
}

std::string LocalAnalytics::UserProperty(const std::string& name) const {
    auto it = _userProperties.find(name);
    return it == _userProperties.end() ? std::string() : it->second;
}

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& params) {
    // Events dropped here are not queued, so switching collection on later does not bring them
    // back.
    if (!_collectionEnabled) {
        Log::Debug("analytics collection is off; dropped the event " + name);
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const AnalyticsParameter& param : params) {
        nlohmann::json value;
        // Assigning the held alternative keeps its JSON type, so a number is written as a number,
        // not as text.
        std::visit([&value](const auto& v) { value = v; }, param.value);
        list.push_back({{"key", param.key}, {"value", std::move(value)}});
    }
    nlohmann::json entry = {{"event", name}, {"time", Clock::UnixSeconds()}, {"params", list}};
    LocalEventLog::Append(EventsFile, entry);
}

std::vector<nlohmann::json> LocalAnalytics::ReadEvents() {
    return LocalEventLog::Read(EventsFile);
}

}  // namespace Platform
