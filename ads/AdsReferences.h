// How the rest of the game reaches the ad manager and the collapsible native ad manager: through
// a reference that reads as none until a manager registers itself (on waking) and again after it
// unregisters (on destruction). Every caller checks the reference and carries on without ads
// when it is none, as a build without an ad network does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/ProcessState.h"

namespace Game {

// The mediation SDK's own ad-view position numbering.
enum class EMRecPosition : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

// The ad manager's calls that the boot, the birth-year screen, the tools and the collection make.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual void Init() = 0;
    // The SDK has reported ready, its consent step included.
    virtual bool GdprDone() const = 0;
    // The first app-open chance of the launch has been dealt with (shown and closed, failed or
    // skipped).
    virtual bool AoaShowSuccess() const = 0;
    virtual void SetAoaShowSuccess(bool value) = 0;
    virtual void SetCanShowAOA(bool value) = 0;
    virtual void ShowAOA(bool force, bool fromBackground) = 0;
    virtual void ShowFirstAOA() = 0;
    virtual bool IsMRECReady() const = 0;
    virtual void SetMRECPosition(EMRecPosition position) = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
    virtual void UpdateMRecPosition(EMRecPosition position) = 0;
    // `closed` runs once the interstitial is over (or at once when none can be shown).
    virtual void ShowImageInter(std::function<void()> closed) = 0;
    virtual void ShowInterstitial(const std::string& placement, bool useCounter,
                                  bool ignoreCapping) = 0;
    virtual bool GetNativeAdOnOff() const = 0;
    // A full-screen ad (app-open, interstitial, rewarded) is over the game, or closed a moment
    // ago (the manager clears its state shortly after the close).
    virtual bool FullScreenAdShowing() const = 0;
};

class ICollapNativeManager {
public:
    virtual ~ICollapNativeManager() = default;
    virtual void ShowNative() = 0;
    virtual void RefreshNaitve() = 0;
};

class AdsReferences {
public:
    // The registered managers, or nullptr (none).
    static IAdsManager* Ads() { return ads; }
    static ICollapNativeManager* CollapNative() { return collapNative; }
    // A manager registers itself when it wakes and passes nullptr when it is destroyed.
    static void SetAds(IAdsManager* manager) {
        Platform::ProcessState::Note(&Forget);
        ads = manager;
    }
    static void SetCollapNative(ICollapNativeManager* manager) {
        Platform::ProcessState::Note(&Forget);
        collapNative = manager;
    }

private:
    // The managers belong to one game's world; a later game in the process starts with none.
    static void Forget() {
        ads = nullptr;
        collapNative = nullptr;
    }

    static inline IAdsManager* ads = nullptr;
    static inline ICollapNativeManager* collapNative = nullptr;
};

}  // namespace Game
