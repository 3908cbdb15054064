// One paid ad impression as the network adapters report it to the ad manager, and the codes of
// the integrations that serve ads (passed to attribution as its mediation-network code).
#pragma once

#include <cstdint>
#include <string>

namespace Game {

enum class EMediationNetworkType : std::int32_t {
    GoogleAdMob = 1,
    IronSource = 2,
    ApplovinMax = 3
};

// Immutable: every field is given to the constructor, in this order.
class RevalueInfor {
public:
    RevalueInfor(EMediationNetworkType networkType, std::string network, std::string id,
                 std::string placement, double revenue, std::string currency)
        : networkType(networkType),
          network(std::move(network)),
          id(std::move(id)),
          placement(std::move(placement)),
          revenue(revenue),
          currency(std::move(currency)) {}

    EMediationNetworkType NetworkType() const { return networkType; }
    // The serving network's name.
    const std::string& Network() const { return network; }
    // The ad-unit identifier.
    const std::string& ID() const { return id; }
    // The format word: "Banner", "Interstitial", "Rewarded", "MRec", "AOA", "Native".
    const std::string& Placement() const { return placement; }
    // In units of Currency().
    double Revenue() const { return revenue; }
    const std::string& Currency() const { return currency; }

private:
    EMediationNetworkType networkType;
    std::string network;
    std::string id;
    std::string placement;
    double revenue;
    std::string currency;
};

}  // namespace Game
