// Placed beside a native ad slot: it starts the slot's request once the ad SDK reports ready
// (at once when it already is), blocks the slot while any popup is open, and switches a list of
// nodes off when native ads are off for this player.
#pragma once

#include <string>
#include <vector>

#include "framework/MessengerBehaviour.h"
#include "platform/engine/Ref.h"

namespace Platform {
class SceneObject;
}

namespace Game {

class NativeAdHolder;

class PubscaleADSListener : public MessengerBehaviour {
public:
    std::vector<Platform::Ref<Platform::SceneObject>> listDeactiveObj;
    Platform::Ref<NativeAdHolder> nativeAdHolder;

    const std::vector<std::string>& ListPopup() const { return listPopup; }

    void AddListener() override;
    void RemoveListener() override;
    void OnAdSdkInitialized();
    void OnShowPopup(std::string popName);
    void OnHidePopup(std::string popName);

protected:
    void Start() override;

private:
    std::vector<std::string> listPopup;
};

}  // namespace Game
