// The remote-configuration service: built-in defaults per key, one fetch from the server, and
// activation, after which a key reads the fetched value (else its default) as text. Every
// asynchronous step reports back on the main loop, never inside the call that started it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"

namespace Platform {

enum class ELastFetchStatus : std::int32_t {
    Success = 0,
    Failure = 1,
    Pending = 2,
    NoFetchYet = 3
};

// A default as registered: integers and booleans keep their kind, identifiers are text.
using RemoteDefault = std::variant<std::int64_t, bool, std::string>;

// The text a default reads as: decimal digits, "true"/"false", or the text itself.
inline std::string RemoteDefaultText(const RemoteDefault& value) {
    if (auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return std::get<std::string>(value);
}

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaults(const std::map<std::string, RemoteDefault>& defaults,
                             std::function<void()> done) = 0;
    // Asks the server for fresh values unless the cached ones are younger than
    // `cacheAgeSeconds` (0: always ask). The result is in LastFetchStatus when `done` runs.
    virtual void Fetch(double cacheAgeSeconds, std::function<void()> done) = 0;
    virtual ELastFetchStatus LastFetchStatus() const = 0;
    // Makes the last fetched values the ones GetValue reads; `done` gets whether anything
    // changed.
    virtual void Activate(std::function<void(bool)> done) = 0;
    // The activated value's text, else the registered default's, else "".
    virtual std::string GetValue(const std::string& key) const = 0;
};

// Without a backend: every fetch fails, so each key reads its registered default.
class NullRemoteConfigService : public IRemoteConfigService {
public:
    void SetDefaults(const std::map<std::string, RemoteDefault>& defaults,
                     std::function<void()> done) override {
        _notice.Say();
        _defaults.clear();
        for (const auto& [key, value] : defaults) _defaults[key] = RemoteDefaultText(value);
        MainThread::Post(std::move(done));
    }
    void Fetch(double, std::function<void()> done) override {
        _notice.Say();
        _status = ELastFetchStatus::Failure;
        MainThread::Post(std::move(done));
    }
    ELastFetchStatus LastFetchStatus() const override { return _status; }
    void Activate(std::function<void(bool)> done) override {
        MainThread::Post([done] { done(false); });
    }
    std::string GetValue(const std::string& key) const override {
        auto it = _defaults.find(key);
        return it == _defaults.end() ? std::string() : it->second;
    }

private:
    NullNotice _notice{"remote config: no backend installed; the defaults stay in force"};
    std::map<std::string, std::string> _defaults;
    ELastFetchStatus _status = ELastFetchStatus::NoFetchYet;
};

class RemoteConfig : public ServiceSlot<IRemoteConfigService, NullRemoteConfigService> {};

}  // namespace Platform
