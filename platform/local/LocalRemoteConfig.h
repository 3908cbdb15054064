// The desktop's remote-configuration service: the "server" is a JSON file of key/value pairs
// (--remote-config FILE), read when a fetch completes. Latency and a forced failure are settable.
// A missing or damaged file is a failed fetch with a log line, so the defaults stay in force.
#pragma once

#include <map>
#include <string>

#include "platform/RemoteConfig.h"

namespace Platform {

class LocalRemoteConfig : public IRemoteConfigService {
public:
    struct Options {
        // The server's values: a JSON object of key to string, number or boolean. Empty: the
        // server has no values set, so every key reads its default.
        std::string file;
        float latencySeconds = 0;  // real time each asynchronous step takes
        bool failFetch = false;    // every fetch fails, as when offline
    };

    void SetOptions(const Options& options) { _options = options; }
    const Options& GetOptions() const { return _options; }

    void SetDefaults(const std::map<std::string, RemoteDefault>& defaults,
                     std::function<void()> done) override;
    void Fetch(double cacheAgeSeconds, std::function<void()> done) override;
    ELastFetchStatus LastFetchStatus() const override { return _lastFetchStatus; }
    void Activate(std::function<void(bool)> done) override;
    std::string GetValue(const std::string& key) const override;

    // Reads a server file into key/value texts; false with the reason in `error`.
    static bool ReadServerFile(const std::string& path, std::map<std::string, std::string>& values,
                               std::string& error);

private:
    void CompleteFetch();

    Options _options;
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _active;
    bool _fetchedPending = false;  // fetched values not yet activated
    ELastFetchStatus _lastFetchStatus = ELastFetchStatus::NoFetchYet;
};

}  // namespace Platform
