// The desktop's stand-in for the vibration motor: a desktop has none, so each pulse is counted
// (and logged at debug level) for tests and tools to read.
#pragma once

#include <vector>

#include "platform/Vibration.h"

namespace Platform {

class LocalVibration : public IVibrationDevice {
public:
    void Pulse(EHapticStrength strength) override;

    int Count() const { return static_cast<int>(_pulses.size()); }
    const std::vector<EHapticStrength>& Pulses() const { return _pulses; }

private:
    std::vector<EHapticStrength> _pulses;
};

}  // namespace Platform
