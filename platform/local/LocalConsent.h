// The desktop's consent service. It decides by region (the configured one, or the request's
// debug region): in the EEA the player must answer once; elsewhere no form is needed. The form
// is a real sheet in the window (LocalOverlay) with "Consent" and "Do not consent"; the answer
// is remembered in `consent.json` in the data folder, so later launches do not ask again, and
// the privacy-options form (the same sheet) changes it. A damaged or foreign state file is
// logged and read as "not answered". Steps can be set to fail, for tests.
#pragma once

#include <optional>
#include <string>

#include "platform/Consent.h"
#include "platform/engine/Ref.h"

namespace Platform {

class SceneObject;

class LocalConsent : public IConsent {
public:
    static constexpr const char* kStateFile = "consent.json";
    static constexpr const char* kFormName = "ConsentForm";
    static constexpr const char* kAgreeButton = "ConsentAgree";
    static constexpr const char* kDeclineButton = "ConsentDecline";

    enum class EAnswer { None, Granted, Denied };

    struct Options {
        // Where the player is, unless a request's debug settings say otherwise.
        bool inEea = true;
        // Test hooks: the update or the form reports an error instead.
        bool failUpdate = false;
        bool failForm = false;
    };

    LocalConsent() = default;
    explicit LocalConsent(Options options) : _options(options) {}
    ~LocalConsent() override;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  ConsentDone done) override;
    void LoadAndShowConsentFormIfRequired(ConsentDone dismissed) override;
    void ShowPrivacyOptionsForm(ConsentDone dismissed) override;
    EPrivacyOptionsRequirementStatus PrivacyOptionsRequirementStatus() override;

    void SetOptions(Options options) { _options = options; }
    // The remembered answer (read from the state file on first use).
    EAnswer Answer();
    bool FormShown() const { return _form.Get() != nullptr; }
    int FormsShown() const { return _formsShown; }
    int Updates() const { return _updates; }
    // The region the last update used.
    std::optional<bool> LastInEea() const { return _lastInEea; }

private:
    void ShowForm(ConsentDone dismissed);
    void Answered(EAnswer answer);
    void Store(EAnswer answer);

    Options _options;
    std::optional<EAnswer> _answer;
    std::optional<bool> _lastInEea;
    Ref<SceneObject> _form;
    ConsentDone _dismissed;
    int _formsShown = 0;
    int _updates = 0;
};

}  // namespace Platform
