// The advertising consent step: it asks the consent service whether this player must be asked,
// shows its consent form when so, and then starts the ad manager, whatever the answer and
// whatever went wrong (consent errors never hold the game up). The build runs it from the first
// scene, on an object kept across scene loads. With `test` the request carries the development
// settings: the EEA as the region and the test devices listed under "consent"/"testDeviceIds" in
// settings.json.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Consent.h"
#include "platform/engine/Component.h"

namespace Game {

class GDPRScript : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "GDPRScript";
    static constexpr int kTestDeviceCount = 4;
    static constexpr size_t kTestDeviceIdLength = 32;

    // Scene data: use the development consent settings.
    bool test = false;
    // The consent step has finished (the ad manager has been started).
    bool ShowGDPRPopupDone = false;
    // Scene data: run CallGDPR on the first frame.
    bool callOnStart = false;

    void CallGDPR();
    void InitADS();
    void ShowPrivacyOptionsForm();

    // The request parameters CallGDPR sends.
    Platform::ConsentRequestParameters RequestParameters() const;
    // The test-device identifiers from the settings: up to four of 32 hexadecimal digits each,
    // comma-separated; others are left out with a warning that never shows the value.
    static std::vector<std::string> TestDeviceIds();

protected:
    // The form may outlast the scene that asked for it: the object is kept across scene loads.
    void Awake() override;
    void Start() override;

private:
    void OnConsentInfoUpdated(std::optional<Platform::ConsentError> error);
    void InitADSNextFrame();
};

}  // namespace Game
