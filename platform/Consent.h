// The advertising consent service that comes with the direct ad network: it learns whether the
// player must be asked for consent (updating its information with the request's parameters),
// shows the consent form when it must, and shows the privacy-options form on request. Every
// completion reaches the caller on the main thread, never inside the call, with an error or
// none. With no backend installed a silent stand-in logs once and reports every step as failed
// (so the game goes on without consent, as it does after any consent error).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Service.h"
#include "platform/engine/MainThread.h"

namespace Platform {

enum class EDebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

// Development settings that make the service behave as in a region, for listed devices.
struct ConsentDebugSettings {
    EDebugGeography geography = EDebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

struct ConsentError {
    int code = 0;
    std::string message;
};

enum class EPrivacyOptionsRequirementStatus { Unknown = 0, Required = 1, NotRequired = 2 };

// Empty when the step succeeded.
using ConsentDone = std::function<void(std::optional<ConsentError>)>;

class IConsent {
public:
    virtual ~IConsent() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          ConsentDone done) = 0;
    // Shows the consent form if the last update says one is required; `dismissed` runs once it
    // is answered (at once when none was needed).
    virtual void LoadAndShowConsentFormIfRequired(ConsentDone dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(ConsentDone dismissed) = 0;
    virtual EPrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() = 0;
};

class NullConsent : public IConsent {
public:
    void RequestConsentInfoUpdate(const ConsentRequestParameters&, ConsentDone done) override {
        Fail(std::move(done));
    }
    void LoadAndShowConsentFormIfRequired(ConsentDone dismissed) override {
        Fail(std::move(dismissed));
    }
    void ShowPrivacyOptionsForm(ConsentDone dismissed) override { Fail(std::move(dismissed)); }
    EPrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() override {
        _notice.Say();
        return EPrivacyOptionsRequirementStatus::Unknown;
    }

private:
    void Fail(ConsentDone done) {
        _notice.Say();
        if (done)
            MainThread::Post([done] { done(ConsentError{-1, "no consent service is installed"}); });
    }
    NullNotice _notice{"no consent service is installed; consent steps fail"};
};

class Consent : public ServiceSlot<IConsent, NullConsent> {
public:
    static void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                         ConsentDone done) {
        Backend().RequestConsentInfoUpdate(parameters, std::move(done));
    }
    static void LoadAndShowConsentFormIfRequired(ConsentDone dismissed) {
        Backend().LoadAndShowConsentFormIfRequired(std::move(dismissed));
    }
    static void ShowPrivacyOptionsForm(ConsentDone dismissed) {
        Backend().ShowPrivacyOptionsForm(std::move(dismissed));
    }
    static EPrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() {
        return Backend().PrivacyOptionsRequirementStatus();
    }
};

}  // namespace Platform
