// The per-placement cache of native ads.
#include "ads/GNativeAdStack.h"

#include "platform/Ads.h"
#include "platform/engine/ProcessState.h"

namespace Game {

const GNativeAdInfor* GNativeAdStack::GetNativeAdInfor(const std::string& placement) {
    for (const auto& info : gNativeAds)
        if (info.Placement == placement) return &info;
    return nullptr;
}

void GNativeAdStack::AddNativeAdInfor(const std::string& placement,
                                      std::shared_ptr<Platform::INativeAd> nativeAd) {
    if (!nativeAd || GetNativeAdInfor(placement)) return;
    // The ads belong to this game's network; a later game in the process asks afresh.
    Platform::ProcessState::Note(&GNativeAdStack::Reset);
    gNativeAds.emplace_back(placement, std::move(nativeAd));
}

}  // namespace Game
