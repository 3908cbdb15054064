// The local remote-configuration stand-in.
#include "platform/local/LocalRemoteConfig.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/FileReader.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainLoop.h"

namespace Platform {

// Keeps three key-to-text maps: defaults, fetched values and active values. Fetch posts
// CompleteFetch, which fills the fetched map; Activate copies that map over the active one;
// GetValue looks only in the active map and then in the defaults. A fetched value is therefore
// invisible until Activate runs. SetDefaults replaces the whole default map at once, and only its
// callback waits for the latency.
void LocalRemoteConfig::SetDefaults(const std::map<std::string, RemoteDefault>& defaults,
                                    std::function<void()> done) {
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults[key] = RemoteDefaultText(value);
    MainLoop::Post(_options.latencySeconds, std::move(done));
}

void LocalRemoteConfig::Fetch(double cacheAgeSeconds, std::function<void()> done) {
    // There is no cache to reuse: every fetch asks the "server", whatever the age allowed.
    (void)cacheAgeSeconds;
    _lastFetchStatus = ELastFetchStatus::Pending;
    // The options are read when the posted step runs, so a failure set while the fetch is pending
    // still applies. CompleteFetch goes first so that `done` sees the final status, not Pending.
    MainLoop::Post(_options.latencySeconds, [this, done = std::move(done)] {
        CompleteFetch();
        done();
    });
}

void LocalRemoteConfig::CompleteFetch() {
    if (_options.failFetch) {
        Log::Warning("Remote configuration: the fetch failed (the service is set to fail)");
        _lastFetchStatus = ELastFetchStatus::Failure;
        return;
    }
    std::map<std::string, std::string> values;
    // With no file the map stays empty and the fetch still succeeds; activating it drops all
    // earlier active values.
    if (!_options.file.empty()) {
        std::string error;
        if (!ReadServerFile(_options.file, values, error)) {
            Log::Warning("Remote configuration: cannot use " + _options.file + " (" + error +
                         "); the built-in values stay");
            _lastFetchStatus = ELastFetchStatus::Failure;
            return;
        }
    }
    // Reached only on success: a failed fetch keeps earlier fetched values and their pending flag,
    // so they can still be activated.
    _fetched = std::move(values);
    _fetchedPending = true;
    _lastFetchStatus = ELastFetchStatus::Success;
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    // Compared before the copy below, which would make the maps equal. Fetching {a: 1} over an
    // active {a: 1} reports false.
    bool changed = _fetchedPending && _fetched != _active;
    if (_fetchedPending) {
        _active = _fetched;
        _fetchedPending = false;
    }
    MainLoop::Post(_options.latencySeconds, [done = std::move(done), changed] { done(changed); });
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = _active.find(key); it != _active.end()) return it->second;
    if (auto it = _defaults.find(key); it != _defaults.end()) return it->second;
    return {};
}

bool LocalRemoteConfig::ReadServerFile(const std::string& path,
                                       std::map<std::string, std::string>& values,
                                       std::string& error) {
    FileRead read = FileReader::Read(path, EFileKind::RemoteConfig);
    if (!read) {
        error = read.reason;
        return false;
    }
    auto json =
        JsonText::Parse(read.bytes, error, {64, FileReader::SizeLimit(EFileKind::RemoteConfig)});
    if (json.is_discarded()) return false;
    if (!json.is_object()) {
        error = "not a JSON object of keys to values";
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_null()) continue;  // a key without a value on the server reads its default
        // The service hands every value over as text; the readers parse it by the key's type.
        values[key] = value.is_string()
                          ? value.get<std::string>()
                          : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return true;
}

}  // namespace Platform
