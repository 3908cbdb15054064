// Whether the device can reach the internet, and the device's Wi-Fi settings screen. The answer
// comes from the device's own view of its connections (no request is sent anywhere), so it is
// cheap enough to ask every second. Opening the Wi-Fi settings reports whether a settings screen
// was handed the request; a device without one (a desktop) says no. With no backend installed a
// silent stand-in logs once, reports the internet as not reachable and opens nothing.
#pragma once

#include <memory>

#include "platform/Service.h"

namespace Platform {

// How the internet is reached, in the mobile platforms' own terms: any carrier or local-network
// reachability counts as online.
enum class EInternetReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class IReachability {
public:
    virtual ~IReachability() = default;
    virtual EInternetReachability InternetReachability() = 0;
    // Opens the device's Wi-Fi settings screen over the game; false when there is none.
    virtual bool OpenWifiSettings() = 0;
};

// Without a backend the device cannot tell: nothing is reachable and no settings screen opens.
class NullReachability : public IReachability {
public:
    EInternetReachability InternetReachability() override {
        _notice.Say();
        return EInternetReachability::NotReachable;
    }
    bool OpenWifiSettings() override {
        _notice.Say();
        return false;
    }

private:
    NullNotice _notice{"no reachability service is installed; the internet reads as unreachable"};
};

class Reachability : public ServiceSlot<IReachability, NullReachability> {
public:
    static EInternetReachability InternetReachability() { return Backend().InternetReachability(); }
    static bool IsOnline() { return InternetReachability() != EInternetReachability::NotReachable; }
    static bool OpenWifiSettings() { return Backend().OpenWifiSettings(); }
};

}  // namespace Platform
