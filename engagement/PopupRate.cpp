// The rating popup and the on-demand panel.
#include "engagement/PopupRate.h"

#include "ads/AdsReferences.h"
#include "data/TemplateFactorySO.h"
#include "framework/PopupHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"

namespace Game {

// Ties the rating panel to the popup that holds it. Open makes the popup and has its panel show
// itself; when the panel starts to hide, it calls back into OnCloseDone, which force-closes the
// popup, and the popup's OnClosed then asks for the interstitial. CallRatePopup shows a panel with
// no PopupRate set up around it.
void PopupRate::Start() {
    PopupBase::Start();
    // The panel keeps the handler below, so it holds a Ref and looks the popup up on each call
    // instead of capturing this.
    Platform::Ref<PopupRate> self(this);
    if (RateManager* manager = rateManager.Get())
        manager->onCloseDone = [self] {
            if (PopupRate* me = self.Get()) me->OnCloseDone();
        };
    if (PFramework::PopupBehaviour* popup = popupBehaviour.Get())
        popup->OnClosed += Callback<>::FromFunction([] {
            if (IAdsManager* ads = AdsReferences::Ads())
                ads->ShowInterstitial(kInterstitialPlacement, true, false);
        });
}

void PopupRate::OnCloseDone() {
    if (PFramework::PopupBehaviour* popup = popupBehaviour.Get()) popup->ForceClose();
}

void PopupRate::ShowPopup() {
    if (RateManager* manager = rateManager.Get()) manager->ShowPopup();
}

void PopupRate::HidePopup() {
    if (RateManager* manager = rateManager.Get()) manager->HidePopup();
}

PopupRate* PopupRate::Open() {
    auto* popup = PFramework::PopupHelper::Create<PopupRate>(TemplateFactorySO::PopupRate().Name());
    if (!popup) {
        Platform::Log::Warning("PopupRate: the rating popup could not be made");
        return nullptr;
    }
    popup->ShowPopup();
    return popup;
}

RateManager* VeskRate::CallRatePopup() {
    Platform::SceneObject* panel = Platform::Templates::Instantiate(rateTemplate, canvasTrans);
    RateManager* manager = panel ? panel->GetComponent<RateManager>() : nullptr;
    if (!manager) {
        Platform::Log::Warning("VeskRate: the template '" + rateTemplate + "' has no rating panel");
        // An instance without a RateManager cannot be shown or returned, so it is destroyed rather
        // than left under canvasTrans.
        if (panel) Platform::SceneObject::Destroy(panel);
        return nullptr;
    }
    manager->ShowPopup();
    return manager;
}

}  // namespace Game
