// Counting vibration stand-in.
#include "platform/local/LocalVibration.h"

#include <string>

#include "platform/engine/Log.h"

namespace Platform {

// Appends each pulse's strength before logging, so the logged total includes the current pulse;
// the first one logs "1 so far".
void LocalVibration::Pulse(EHapticStrength strength) {
    _pulses.push_back(strength);
    Log::Debug("vibration pulse " + std::to_string(static_cast<int>(strength)) + " (" +
               std::to_string(_pulses.size()) + " so far)");
}

}  // namespace Platform
