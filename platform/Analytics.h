// The analytics service: events with named parameters, user properties, and the start-up check of
// the service's dependencies. Game code reaches it only through HandleFireBase; the backend is
// chosen at link time (DefaultAnalyticsService) and can be replaced with SetService in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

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

// Defined by the platform backend linked into the program (the local stand-in on a desktop).
IAnalyticsService& DefaultAnalyticsService();

class Analytics {
public:
    // The installed service, else the backend's default.
    static IAnalyticsService& Service() {
        IAnalyticsService* installed = Installed();
        return installed ? *installed : DefaultAnalyticsService();
    }
    // Not owned; must outlive its installation (nullptr restores the default).
    static void SetService(IAnalyticsService* service) { Installed() = service; }

private:
    static IAnalyticsService*& Installed() {
        static IAnalyticsService* service = nullptr;
        return service;
    }
};

}  // namespace Platform
