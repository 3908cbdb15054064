// The game's popup around the rating panel: when the panel starts to close, the popup closes at
// once, and once it is gone the ad manager is asked for the "rate" interstitial. The topping
// panel opens it through RatePopupReference, once per install.
#pragma once

#include "engagement/RateManager.h"
#include "home/PopupBase.h"

namespace Game {

class PopupRate : public PopupBase {
public:
    static constexpr const char* FullTypeName = "Game.PopupRate";
    static constexpr const char* kInterstitialPlacement = "rate";

    Platform::Ref<RateManager> rateManager;

    void ShowPopup();
    void HidePopup();
    void OnCloseDone();

    // Makes the popup from its template (TemplateFactorySO) and shows the panel; nullptr (and a
    // log line) when it cannot be made.
    static PopupRate* Open();

protected:
    void Start() override;
};

// Places a rating panel on demand: made from `rateTemplate` under `canvasTrans` and shown.
class VeskRate : public Platform::Component {
public:
    static constexpr const char* FullTypeName = "VeskRate";

    std::string rateTemplate;
    Platform::Node* canvasTrans = nullptr;

    // The panel shown, or nullptr when the template has no RateManager.
    RateManager* CallRatePopup();
};

}  // namespace Game
