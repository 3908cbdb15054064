// The collapsible bottom banner, loaded straight from the direct network with the "collapsible"
// request extra. It takes turns with the mediated banner (MAX_Manager's banner cycle): a new view
// for every load, destroyed whenever it is hidden, and a failed load hands over to the mediated
// banner at once.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace Platform {
class IBannerView;
}

namespace Game {

class GGCollabBanner : public Platform::Component {
public:
    // The built-in ad-unit identifier (a setting), also reported with the banner's revenue.
    std::string bannerID;

    const std::string& COLLAP_AD_ID() const { return bannerID; }
    bool InitDone() const { return initDone; }
    void SetInitDone(bool value) { initDone = value; }
    bool CallShow() const { return callShow; }
    bool HasView() const { return _bannerView != nullptr; }

    void Init() { LoadBanner(); }
    // Refused until the direct network is ready.
    void LoadBanner();
    void CreateBannerView();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ListenToAdEvents() {}

protected:
    void OnDestroy() override { DestroyBanner(); }

private:
    bool initDone = false;
    std::shared_ptr<Platform::IBannerView> _bannerView;
    bool callShow = false;
};

}  // namespace Game
