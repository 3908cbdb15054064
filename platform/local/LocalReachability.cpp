// Reachability from getifaddrs: the same view a phone's connectivity service gives, without
// sending anything.
#include "platform/local/LocalReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "platform/engine/Log.h"

namespace Platform {

namespace {

// Answers whether the desktop is online, from a fixed setting or from a scan of the network
// interfaces. The scan drops interfaces that are down or loopback, then asks this check whether
// the address could reach another machine.
bool UsableAddress(const sockaddr* address) {
    if (!address) return false;
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        // 169.254.0.0/16: a link-local address, given when no network answered.
        std::uint32_t host = ntohl(v4->sin_addr.s_addr);
        return (host >> 16) != 0xA9FE && host != 0;
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr) &&
               !IN6_IS_ADDR_UNSPECIFIED(&v6->sin6_addr);
    }
    // Other address families, such as link-layer entries, do not count as a network.
    return false;
}

}  // namespace

bool LocalReachability::MachineHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Warning("reachability: the network interfaces cannot be read; reading as offline");
        return false;
    }
    bool found = false;
    // An interface has one entry per address, so an unusable one does not rule it out; the first
    // usable address ends the search.
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        unsigned flags = entry->ifa_flags;
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
        found = UsableAddress(entry->ifa_addr);
    }
    freeifaddrs(list);
    return found;
}

EInternetReachability LocalReachability::InternetReachability() {
    // In Machine mode the interfaces are read again on every call, so a change shows at the next
    // one.
    bool online = _mode == EMode::Fixed ? _online : MachineHasNetwork();
    return online ? EInternetReachability::ReachableViaLocalAreaNetwork
                  : EInternetReachability::NotReachable;
}

bool LocalReachability::OpenWifiSettings() {
    ++_wifiSettingsRequests;
    Log::Info("reachability: this desktop has no Wi-Fi settings screen to open");
    return false;
}

}  // namespace Platform
