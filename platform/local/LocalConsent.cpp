// The consent sheet and the remembered answer.
#include "platform/local/LocalConsent.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/local/LocalOverlay.h"

namespace Platform {

namespace {

// Plays the consent service with a form drawn in the game and an answer kept in a state file. An
// information update settles whether the player counts as inside the consent region, and both ways
// of asking for the form depend on that result. A button press removes the form, stores the answer
// and then reports the dismissal. Outcomes, errors included, are posted to the main thread and not
// called in place.
constexpr const char* kGranted = "granted";
constexpr const char* kDenied = "denied";
constexpr const char* kTitle = "Your privacy";
constexpr const char* kBody =
    "Cake Day and its ad partners would like to use\n"
    "data from this device to choose the ads you see\n"
    "and to measure how they do. You can change this\n"
    "at any time under Settings, Privacy options.";

// An empty callback is skipped; otherwise the callback and error are copied into the posted task,
// so the caller's own may go away.
void Post(const ConsentDone& done, std::optional<ConsentError> error) {
    if (done) MainThread::Post([done, error] { done(error); });
}

}  // namespace

// The form's buttons hold a pointer to this object, so the form must not outlive it. A waiting
// dismissal callback is not run.
LocalConsent::~LocalConsent() {
    if (SceneObject* form = _form.Get(); form && Engine::TryCurrent()) SceneObject::Destroy(form);
}

LocalConsent::EAnswer LocalConsent::Answer() {
    if (_answer) return *_answer;
    // Set before the file is read, so a missing or unreadable file counts as no answer and is not
    // read again on each call.
    _answer = EAnswer::None;
    std::string path = Files::DataPath(kStateFile);
    auto bytes = FileReader::ReadOrWarn(path, EFileKind::ServiceState, "consent is asked again");
    if (!bytes) return *_answer;
    // With exceptions off, broken text yields a discarded value, which fails the object check
    // below and ends in the warning.
    auto json = nlohmann::json::parse(*bytes, nullptr, false);
    const nlohmann::json* answer =
        json.is_object() && json.contains("answer") ? &json["answer"] : nullptr;
    if (answer && answer->is_string() && *answer == kGranted)
        _answer = EAnswer::Granted;
    else if (answer && answer->is_string() && *answer == kDenied)
        _answer = EAnswer::Denied;
    else
        Log::Warning(std::string("consent: ") + kStateFile +
                     " does not hold an answer; consent is asked again");
    return *_answer;
}

void LocalConsent::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                            ConsentDone done) {
    ++_updates;
    // A failed update leaves the region from an earlier one in place; if there was none, the
    // privacy status stays Unknown.
    if (_options.failUpdate) {
        Post(done, ConsentError{2, "the consent information could not be updated"});
        return;
    }
    bool inEea = _options.inEea;
    if (parameters.debugSettings) {
        EDebugGeography geography = parameters.debugSettings->geography;
        // Any debug setting but Disabled overrides the options: with `inEea` true, a geography
        // other than EEA still gives false.
        if (geography != EDebugGeography::Disabled) inEea = geography == EDebugGeography::EEA;
        Log::Info("consent: debug settings for " +
                  std::to_string(parameters.debugSettings->testDeviceHashedIds.size()) +
                  " test devices");
    }
    _lastInEea = inEea;
    // Loads the stored answer now, so a warning about a bad file comes with the update and not
    // later with the form.
    Answer();
    Post(done, std::nullopt);
}

void LocalConsent::LoadAndShowConsentFormIfRequired(ConsentDone dismissed) {
    // Before the first successful update the region is unset and counts as not required, so the
    // callback reports no error.
    bool required = _lastInEea.value_or(false) && Answer() == EAnswer::None;
    if (!required) {
        Post(dismissed, std::nullopt);
        return;
    }
    ShowForm(std::move(dismissed));
}

void LocalConsent::ShowPrivacyOptionsForm(ConsentDone dismissed) {
    // An existing answer does not matter here, which lets the player change it. An unknown region
    // is refused just like one where no options are required.
    if (PrivacyOptionsRequirementStatus() != EPrivacyOptionsRequirementStatus::Required) {
        Post(dismissed, ConsentError{3, "privacy options are not required here"});
        return;
    }
    ShowForm(std::move(dismissed));
}

EPrivacyOptionsRequirementStatus LocalConsent::PrivacyOptionsRequirementStatus() {
    if (!_lastInEea) return EPrivacyOptionsRequirementStatus::Unknown;
    return *_lastInEea ? EPrivacyOptionsRequirementStatus::Required
                       : EPrivacyOptionsRequirementStatus::NotRequired;
}

void LocalConsent::ShowForm(ConsentDone dismissed) {
    if (_options.failForm) {
        Post(dismissed, ConsentError{4, "the consent form could not be loaded"});
        return;
    }
    if (_form) {
        // One sheet at a time, as the platform's own: a second request is refused.
        Post(dismissed, ConsentError{5, "a consent form is already showing"});
        return;
    }
    if (!Engine::TryCurrent()) {
        Post(dismissed, ConsentError{6, "there is no window to show the consent form in"});
        return;
    }
    ++_formsShown;
    // Stored only after all refusals above, so a refused request cannot replace the callback of
    // the form on screen.
    _dismissed = std::move(dismissed);
    using O = LocalOverlay;
    SceneObject& canvas = O::Canvas(kFormName, true);
    // Offsets count from the sheet's centre: the lower button reaches down to -425, within the
    // sheet's half height of 450.
    Node& sheet = O::Card(canvas.GetNode(), "Sheet", {0, 0}, {960, 900});
    O::Label(sheet, "Title", kTitle, 72, O::kInk, {0, 330}, {880, 100});
    O::Label(sheet, "Body", kBody, 36, O::kSoftInk, {0, 90}, {880, 300});
    O::TextButton(sheet, kAgreeButton, "Consent", O::kAccent, {1, 1, 1, 1}, {0, -170}, {800, 150},
                  [this] { Answered(EAnswer::Granted); });
    O::TextButton(sheet, kDeclineButton, "Do not consent", O::kQuiet, O::kAccent, {0, -350},
                  {800, 150}, [this] { Answered(EAnswer::Denied); });
    _form = &canvas;
    Log::Info("consent: the consent form is showing");
}

void LocalConsent::Answered(EAnswer answer) {
    if (SceneObject* form = _form.Get()) SceneObject::Destroy(form);
    _form.Reset();
    // The answer is stored before the dismissal is posted, so the callback already sees the new
    // one.
    Store(answer);
    Log::Info(std::string("consent: the player answered ") +
              (answer == EAnswer::Granted ? kGranted : kDenied));
    ConsentDone dismissed = std::move(_dismissed);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _dismissed = nullptr;
    Post(dismissed, std::nullopt);
}

void LocalConsent::Store(EAnswer answer) {
    // Memory is updated first, so the answer holds for this run even when the write fails.
    _answer = answer;
    nlohmann::json json{{"answer", answer == EAnswer::Granted ? kGranted : kDenied}};
    if (!Files::WriteAtomic(Files::DataPath(kStateFile), json.dump()))
        Log::Warning("consent: the answer could not be saved; it is asked again next launch");
}

}  // namespace Platform
