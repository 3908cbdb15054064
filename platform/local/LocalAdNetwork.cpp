// Fill decisions and the load record of the local test networks.
#include "platform/local/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "platform/Reachability.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Time.h"

namespace Platform {

int LocalAdNetwork::LoadCount(EAdFormat format) const {
    return static_cast<int>(
        std::count_if(_loads.begin(), _loads.end(),
                      [format](const LocalAdLoad& l) { return l.format == format; }));
}

int LocalAdNetwork::ImpressionCount(EAdFormat format) const {
    auto it = _impressions.find(format);
    return it == _impressions.end() ? 0 : it->second;
}

void LocalAdNetwork::Later(std::weak_ptr<bool> alive, float seconds, std::function<void()> fn) {
    auto guarded = [alive = std::move(alive), fn = std::move(fn)] {
        if (alive.lock()) fn();
    };
    if (seconds > 0)
        MainLoop::Post(seconds, std::move(guarded));
    else
        MainThread::Post(std::move(guarded));
}

int LocalAdNetwork::NextLoadError(EAdFormat format, const std::string& adUnitId) {
    _loads.push_back({format, adUnitId, Time::UnscaledTime()});
    if (!Reachability::IsOnline()) return _noConnectionErrorCode;
    auto rate = _options.formatFillRate.find(format);
    double fill =
        std::clamp(static_cast<double>(rate != _options.formatFillRate.end() ? rate->second
                                                                             : _options.fillRate),
                   0.0, 1.0);
    // The n-th load fills when it carries the running count of fills past a whole number, so
    // fills are spread evenly and a run replays exactly.
    int n = _attempts[format]++;
    bool fills = std::ceil((n + 1) * fill - 1e-9) > std::ceil(n * fill - 1e-9);
    if (fills) return 0;
    return _options.loadErrorCode != 0 ? _options.loadErrorCode : kAdErrorNoFill;
}

}  // namespace Platform
