// The analytics service: events with named parameters, user properties, and the start-up check of
// the service's dependencies. Game code reaches it only through HandleFireBase; cmd/ installs the
// backend (the local stand-in on a desktop).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"

namespace Platform {

// The outcome of the dependency check; only Available lets the service run.
enum class EDependencyStatus : std::int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// "Available", "UnavailableOther", ...
inline const char* DependencyStatusName(EDependencyStatus status) {
    switch (status) {
        case EDependencyStatus::Available:
            return "Available";
        case EDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case EDependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case EDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case EDependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case EDependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case EDependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case EDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

// One event parameter. Game events carry text; the typed form exists for the one event that the
// ad code sends with a number (the paid impression's value).
struct AnalyticsParameter {
    std::string key;
    std::variant<std::string, std::int64_t, double> value;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // Checks (and where possible repairs) what the service needs; `done` runs later on the main
    // loop with the result, never inside this call.
    virtual void CheckAndFixDependencies(std::function<void(EDependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // Sends one event; parameters keep their order. Fire and forget: failures are the
    // service's to log, never the caller's to handle.
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& params) = 0;
};

// Without a backend: events are dropped and the dependency check answers UnavailableMissing.
class NullAnalyticsService : public IAnalyticsService {
public:
    void CheckAndFixDependencies(std::function<void(EDependencyStatus)> done) override {
        _notice.Say();
        MainThread::Post([done] { done(EDependencyStatus::UnavailableMissing); });
    }
    void SetAnalyticsCollectionEnabled(bool) override { _notice.Say(); }
    void SetUserProperty(const std::string&, const std::string&) override { _notice.Say(); }
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {
        _notice.Say();
    }

private:
    NullNotice _notice{"analytics: no backend installed; events are dropped"};
};

class Analytics : public ServiceSlot<IAnalyticsService, NullAnalyticsService> {};

}  // namespace Platform
