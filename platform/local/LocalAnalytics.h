// The desktop's analytics service: every event is appended, with its parameters in order, as a
// JSON line to analytics/events.jsonl in the data folder. The dependency check's answer and its
// latency are settable, so the start-up paths of a missing service can be exercised.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Analytics.h"

namespace Platform {

class LocalAnalytics : public IAnalyticsService {
public:
    static constexpr const char* EventsFile = "analytics/events.jsonl";

    struct Options {
        EDependencyStatus dependencyStatus = EDependencyStatus::Available;
        float latencySeconds = 0;  // real time before the dependency check answers
    };

    void SetOptions(const Options& options) { _options = options; }
    const Options& GetOptions() const { return _options; }

    void CheckAndFixDependencies(std::function<void(EDependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    // Appends {"event": name, "time": unix seconds, "params": [{"key": k, "value": v}, ...]}.
    // Dropped while collection is off.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& params) override;

    bool CollectionEnabled() const { return _collectionEnabled; }
    // "" when the property was never set.
    std::string UserProperty(const std::string& name) const;

    // Every event written to the events file of the current data folder, in order.
    static std::vector<nlohmann::json> ReadEvents();

private:
    Options _options;
    bool _collectionEnabled = true;
    std::map<std::string, std::string> _userProperties;
};

}  // namespace Platform
