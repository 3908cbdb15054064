// The desktop's reachability: either the machine's own network interfaces (any interface that is
// up and running, not the loopback, with an address that is not link-local counts as the local
// network), or a fixed answer (tests, headless runs, `--offline`). A desktop has no Wi-Fi
// settings screen, so a request for it is counted, logged and refused.
#pragma once

#include "platform/Reachability.h"

namespace Platform {

class LocalReachability : public IReachability {
public:
    enum class EMode { Machine, Fixed };

    // Reads the machine's interfaces.
    LocalReachability() = default;
    // Always answers `online` (until SetOnline changes it).
    explicit LocalReachability(bool online) : _mode(EMode::Fixed), _online(online) {}

    EInternetReachability InternetReachability() override;
    bool OpenWifiSettings() override;

    // Switches to a fixed answer.
    void SetOnline(bool online) {
        _mode = EMode::Fixed;
        _online = online;
    }
    EMode Mode() const { return _mode; }
    int WifiSettingsRequests() const { return _wifiSettingsRequests; }

    // Whether the machine has an interface that reaches past itself.
    static bool MachineHasNetwork();

private:
    EMode _mode = EMode::Machine;
    bool _online = true;
    int _wifiSettingsRequests = 0;
};

}  // namespace Platform
