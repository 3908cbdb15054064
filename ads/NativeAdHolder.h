// A native ad slot on a screen: a placement name, a loading node shown while no ad is shown and
// an ad node holding the game's views of the ad. It asks for one ad per placement (the process
// keeps it in GNativeAdStack), binds it through DynamicADFormatHandle, and hides it while it is
// blocked (popups open over it). Its listener starts the request once the ad SDK is up.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class INativeAd;
class SceneObject;
}  // namespace Platform

namespace Game {

class DynamicADFormatHandle;

class NativeAdHolder : public Platform::Component {
public:
    std::string placement;
    Platform::Ref<Platform::SceneObject> gLoading;
    Platform::Ref<Platform::SceneObject> gAD;
    Platform::Ref<DynamicADFormatHandle> dynamicAD;

    const std::shared_ptr<Platform::INativeAd>& NativeAd() const { return nativeAd; }
    bool Blocked() const { return blockAd; }

    // Does nothing while native ads are off for this player; takes the placement's cached ad,
    // else loads one for the remote native ad unit.
    void RequestNativeAd();
    void BlockAD(bool val);
    void RegisterAD();
    void HandleNativeAdLoaded(std::shared_ptr<Platform::INativeAd> ad);
    // Logged; the slot keeps its loading node and does not ask again.
    void HandleAdFailedToLoad(int errorCode);

protected:
    void Awake() override;

private:
    void ShowAd();

    std::shared_ptr<Platform::INativeAd> nativeAd;
    bool blockAd = false;
};

}  // namespace Game
