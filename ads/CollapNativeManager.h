// The collapsible native ad's manager: it owns the one panel on screen (none unless something
// shows it), rotates through its four built-in native ad units, and forwards the shown ad's paid
// impressions to the ad manager. Showing is not done in this game (ShowNative does nothing); hide
// and refresh remove a panel that is there.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ads/AdsReferences.h"
#include "framework/SceneSingleton.h"
#include "platform/engine/Ref.h"

namespace Platform {
class INativeAd;
class SceneObject;
}  // namespace Platform

namespace Game {

class CollapNativePanel;

class CollapNativeManager : public PFramework::SceneSingleton<CollapNativeManager>,
                            public ICollapNativeManager {
public:
    static constexpr const char* FullTypeName = "Game.CollapNativeManager";

    // Scene data: the panel's parent and template, the four built-in ad units (settings).
    Platform::Node* canvas = nullptr;
    std::string collapNativeTemplate;
    Platform::Ref<CollapNativePanel> collapNativeOnScene;
    bool IsAdShowing = false;
    std::array<std::string, 4> nativeIDs;

    int LoadFailCount() const { return loadFailCount; }
    const std::string& ReportedNativeID() const { return _nativeID; }

    void ShowNative() override {}
    void RefreshNaitve() override;
    void HideNative();
    // The next built-in ad unit, round and round.
    std::string GetNativeID();
    void HandleNativeAdLoaded(std::shared_ptr<Platform::INativeAd> ad);
    void HandleAdFailedToLoad(int errorCode);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Routine Refresh();

    int nativeIndex = 0;
    std::string _nativeID;
    int loadFailCount = 0;
};

}  // namespace Game
