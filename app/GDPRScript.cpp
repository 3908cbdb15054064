// The consent flow, then the ad manager.
#include "app/GDPRScript.h"

#include <cctype>

#include "ads/AdsReferences.h"
#include "analytics/AppSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"

namespace Game {

// Runs the consent steps as a chain of callbacks: CallGDPR requests the consent information,
// OnConsentInfoUpdated then asks for the form, and InitADSNextFrame schedules InitADS. A failure
// at either step joins the same end, so the ad manager's start does not depend on the answer. The
// service callbacks that continue the chain first check that the component still exists.
// ShowPrivacyOptionsForm stands apart from the chain and only logs an error.
void GDPRScript::Awake() {
    Platform::Engine::Current().GetWorld().DontDestroyOnLoad(GetObject());
}

void GDPRScript::Start() {
    if (callOnStart) CallGDPR();
}

std::vector<std::string> GDPRScript::TestDeviceIds() {
    std::string listed = AppSettings::String("consent", "testDeviceIds", "");
    std::vector<std::string> ids;
    int refused = 0;
    size_t from = 0;
    // A trailing comma leaves from equal to the length, where substr still gives an empty item,
    // which is counted as refused; an empty setting skips the loop and warns of nothing.
    while (from <= listed.size() && !listed.empty()) {
        size_t comma = listed.find(',', from);
        std::string id =
            listed.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        // Items are not trimmed, so a space after a comma makes 33 characters and the item is
        // refused.
        bool hex = id.size() == kTestDeviceIdLength;
        // isxdigit is undefined for negative values other than EOF, which a plain char can hold,
        // hence the cast.
        for (char c : id) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
        if (hex && static_cast<int>(ids.size()) < kTestDeviceCount)
            ids.push_back(id);
        else
            ++refused;
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    if (refused > 0)
        Platform::Log::Warning("GDPRScript: " + std::to_string(refused) +
                               " test-device identifiers in settings are not 32 hexadecimal "
                               "digits (or more than four); left out");
    return ids;
}

Platform::ConsentRequestParameters GDPRScript::RequestParameters() const {
    Platform::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    if (test)
        parameters.debugSettings =
            Platform::ConsentDebugSettings{Platform::EDebugGeography::EEA, TestDeviceIds()};
    return parameters;
}

void GDPRScript::CallGDPR() {
    // The platform delivers every service's results on the main thread already, so there is no
    // switch to turn for the ad network's events.
    Platform::Ref<GDPRScript> self(this);
    Platform::Consent::RequestConsentInfoUpdate(
        RequestParameters(), [self](std::optional<Platform::ConsentError> error) {
            if (GDPRScript* me = self.Get()) me->OnConsentInfoUpdated(error);
        });
}

void GDPRScript::OnConsentInfoUpdated(std::optional<Platform::ConsentError> error) {
    if (error) {
        Platform::Log::Info("GDPRScript: the consent information could not be updated: " +
                            error->message);
        InitADSNextFrame();
        return;
    }
    Platform::Ref<GDPRScript> self(this);
    Platform::Consent::LoadAndShowConsentFormIfRequired(
        [self](std::optional<Platform::ConsentError> formError) {
            if (formError)
                Platform::Log::Info("GDPRScript: the consent form failed: " + formError->message);
            if (GDPRScript* me = self.Get()) me->InitADSNextFrame();
        });
}

void GDPRScript::InitADSNextFrame() {
    // Waiting one frame's length takes InitADS out of the consent service's callback.
    Invoke([this] { InitADS(); }, Platform::Time::DeltaTime(), "InitADS");
}

void GDPRScript::InitADS() {
    // Set before Init, and also when there is no ad manager: it marks the end of the consent step,
    // whichever way that went.
    ShowGDPRPopupDone = true;
    if (IAdsManager* ads = AdsReferences::Ads()) ads->Init();
}

void GDPRScript::ShowPrivacyOptionsForm() {
    Platform::Consent::ShowPrivacyOptionsForm([](std::optional<Platform::ConsentError> error) {
        if (error) Platform::Log::Info("GDPRScript: no privacy options: " + error->message);
    });
}

}  // namespace Game
