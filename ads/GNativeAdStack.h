// The native ads of the process, one per placement: the first ad loaded for a placement is kept
// for the whole process, and every later slot of that placement shows the same ad.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class INativeAd;
}

namespace Game {

class GNativeAdInfor {
public:
    GNativeAdInfor(std::string placement, std::shared_ptr<Platform::INativeAd> nativeAd)
        : Placement(std::move(placement)), NativeAd(std::move(nativeAd)) {}
    std::string Placement;
    std::shared_ptr<Platform::INativeAd> NativeAd;
};

class GNativeAdStack {
public:
    // The placement's ad, or nullptr.
    static const GNativeAdInfor* GetNativeAdInfor(const std::string& placement);
    // Keeps the ad unless the placement already has one.
    static void AddNativeAdInfor(const std::string& placement,
                                 std::shared_ptr<Platform::INativeAd> nativeAd);
    // Back to a new process's state (the test harness, through ProcessState).
    static void Reset() { gNativeAds.clear(); }

private:
    static inline std::vector<GNativeAdInfor> gNativeAds;
};

}  // namespace Game
