// What the two local test networks share: their settable behaviour (fill rate, latency, error
// codes, revenue), the even, repeatable spread of filled and unfilled loads, and the record of
// every load asked for, which tests read to check reload schedules. Like a real network, no load
// fills while the reachability service reads offline: it fails with the network's no-connection
// code, and loads fill again once the service reads online.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"

namespace Platform {

struct LocalAdOptions {
    // Share of loads that fill (0-1), spread evenly over the loads of each format: 0.5 fills
    // the first, third, fifth... A format's entry in `formatFillRate` overrides it.
    float fillRate = 1;
    std::map<EAdFormat, float> formatFillRate;
    // Real seconds before a load or the network's start answers.
    float latencySeconds = 0.5f;
    // The code an unfilled load fails with.
    int loadErrorCode = kAdErrorNoFill;
    // Non-zero: every show of a full-screen ad fails with this code.
    int showErrorCode = 0;
    // Paid per impression: US dollars on the mediation network; on the direct network the
    // currency below (reported in micro-units).
    double revenue = 0.0025;
    std::string currency = "USD";
    // Positive: a full-screen ad closes itself after this many real seconds (unattended runs).
    float autoCloseSeconds = 0;
    // Real seconds a rewarded ad must stay on screen before it grants its reward.
    float rewardAfterSeconds = 1;
    // The native ad's assets: without its image or its icon, and its call to action.
    bool nativeWithoutImage = false;
    bool nativeWithoutIcon = false;
    std::string nativeCallToAction = "Install";
};

struct LocalAdLoad {
    EAdFormat format;
    std::string adUnitId;
    double realTime;  // Time::UnscaledTime when it was asked for
};

class LocalAdNetwork {
public:
    explicit LocalAdNetwork(int noConnectionErrorCode)
        : _noConnectionErrorCode(noConnectionErrorCode) {}
    // The code a load fails with while offline.
    int NoConnectionErrorCode() const { return _noConnectionErrorCode; }

    void SetOptions(const LocalAdOptions& options) { _options = options; }
    const LocalAdOptions& GetOptions() const { return _options; }
    LocalAdOptions& MutableOptions() { return _options; }

    // Every load asked for since the network was made, in order.
    const std::vector<LocalAdLoad>& Loads() const { return _loads; }
    int LoadCount(EAdFormat format) const;
    int ImpressionCount(EAdFormat format) const;

    // Runs `fn` after `seconds` of real time on the main loop (at the end of this frame for 0),
    // unless the token `alive` has gone by then (the network or ad it belongs to went away).
    static void Later(std::weak_ptr<bool> alive, float seconds, std::function<void()> fn);

protected:
    // Records the load and answers 0 when it fills, else the code it fails with: the
    // no-connection code while offline (such a load takes no turn in the fill spread), the
    // options' load error code for an unfilled one.
    int NextLoadError(EAdFormat format, const std::string& adUnitId);
    void CountImpression(EAdFormat format) { ++_impressions[format]; }
    // A token that callbacks posted for later hold weakly: a network that went away is not
    // called back into.
    std::weak_ptr<bool> Alive() const { return _alive; }

private:
    int _noConnectionErrorCode;
    LocalAdOptions _options;
    std::vector<LocalAdLoad> _loads;
    std::map<EAdFormat, int> _attempts, _impressions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Platform
