// The desktop's attribution service: events and ad-revenue records are appended as JSON lines to
// analytics/attribution.jsonl in the data folder, and the install's conversion data (organic by
// default, settable, or a failure) reaches the listener after a settable latency once started.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Attribution.h"

namespace Platform {

class LocalAttribution : public IAttributionService {
public:
    static constexpr const char* EventsFile = "analytics/attribution.jsonl";

    struct Options {
        // The conversion data delivered after Start; nullopt delivers `conversionError`
        // through the failure callback instead.
        std::optional<std::string> conversionData = R"({"af_status":"Organic"})";
        std::string conversionError = "no conversion data for this install";
        float latencySeconds = 0;  // real time from Start to the conversion callback
    };

    void SetOptions(const Options& options) { _options = options; }
    const Options& GetOptions() const { return _options; }

    void StartAdRevenue() override { _adRevenueStarted = true; }
    void SetIsDebug(bool debug) override { _debug = debug; }
    void Init(const std::string& devKey, const std::string& appId,
              IConversionListener* listener) override;
    void SetConversionListener(IConversionListener* listener) override { _listener = listener; }
    void Start() override;
    // Appends {"event": name, "time": ..., "values": {...}}.
    void SendEvent(const std::string& name,
                   const std::map<std::string, std::string>& values) override;
    // Appends {"adRevenue": {...}, "time": ...}; refused with a log line before StartAdRevenue.
    void LogAdRevenue(const AdRevenueRecord& record) override;
    std::map<std::string, std::string> CallbackStringToMap(const std::string& text) override;
    void AFLog(const std::string& tag, const std::string& message) override;

    bool Initialised() const { return _initialised; }
    bool Started() const { return _started; }
    bool AdRevenueStarted() const { return _adRevenueStarted; }
    bool Debug() const { return _debug; }
    // Whether a developer key was given (the key itself is never exposed or logged).
    bool HasDevKey() const { return !_devKey.empty(); }

    // Every line written to the attribution file of the current data folder, in order.
    static std::vector<nlohmann::json> ReadEntries();

private:
    Options _options;
    std::string _devKey;
    std::string _appId;
    IConversionListener* _listener = nullptr;
    bool _initialised = false;
    bool _started = false;
    bool _adRevenueStarted = false;
    bool _debug = false;
};

}  // namespace Platform
