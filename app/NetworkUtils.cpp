// Through the platform's reachability service, which owns the settings screen.
#include "app/NetworkUtils.h"

#include "platform/Reachability.h"

namespace Game {

bool NetworkUtils::OpenSettings() {
    return Platform::Reachability::OpenWifiSettings();
}

}  // namespace Game
