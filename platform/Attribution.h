// The install-attribution service: named events with text values, paid ad-impression records,
// and the install's conversion data, which it hands to one listener on the main loop. Game code
// reaches it only through HandleAppsflyer; cmd/ installs the backend (the local stand-in on a
// desktop).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"

namespace Platform {

// Receives the attribution callbacks; every argument is text, the data as a JSON object.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// One paid impression as the ad-revenue module takes it.
struct AdRevenueRecord {
    std::string monetizationNetwork;    // the network that served the ad
    std::int32_t mediationNetwork = 0;  // the mediation platform's code
    double eventRevenue = 0;
    std::string revenueCurrency;  // ISO 4217 code
    std::map<std::string, std::string> additionalParameters;
};

class IAttributionService {
public:
    virtual ~IAttributionService() = default;
    virtual void StartAdRevenue() = 0;
    virtual void SetIsDebug(bool debug) = 0;
    // The developer key is a secret: the service must never log it. `listener` (not owned, may
    // be null) gets the conversion callbacks until it is replaced or cleared with
    // SetConversionListener(nullptr).
    virtual void Init(const std::string& devKey, const std::string& appId,
                      IConversionListener* listener) = 0;
    virtual void SetConversionListener(IConversionListener* listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name,
                           const std::map<std::string, std::string>& values) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
    // Turns callback text (a JSON object) into key/value texts; {} when it is not an object.
    virtual std::map<std::string, std::string> CallbackStringToMap(const std::string& text) = 0;
    // A line in the service's own log, with a tag.
    virtual void AFLog(const std::string& tag, const std::string& message) = 0;
};

// Without a backend: events are dropped and a started install reports its conversion data as a
// failure to the listener.
class NullAttributionService : public IAttributionService {
public:
    void StartAdRevenue() override { _notice.Say(); }
    void SetIsDebug(bool) override {}
    void Init(const std::string&, const std::string&, IConversionListener* listener) override {
        _notice.Say();
        _listener = listener;
    }
    void SetConversionListener(IConversionListener* listener) override { _listener = listener; }
    void Start() override {
        _notice.Say();
        // The listener is read when the answer arrives, so one cleared meanwhile hears nothing.
        MainThread::Post([this] {
            if (_listener) _listener->onConversionDataFail("no attribution backend installed");
        });
    }
    void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {
        _notice.Say();
    }
    void LogAdRevenue(const AdRevenueRecord&) override { _notice.Say(); }
    std::map<std::string, std::string> CallbackStringToMap(const std::string&) override {
        return {};
    }
    void AFLog(const std::string&, const std::string&) override {}

private:
    NullNotice _notice{"attribution: no backend installed; events are dropped"};
    IConversionListener* _listener = nullptr;
};

class Attribution : public ServiceSlot<IAttributionService, NullAttributionService> {};

}  // namespace Platform
