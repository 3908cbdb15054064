// The device's vibration motor behind one global on/off switch. Game code calls Vibrate() and
// the facility drops the pulse while the switch is off (the player's setting is copied into the
// switch at start-up and on every change). cmd/ installs the backend (a phone's motor, or the
// desktop's counting stand-in); with none installed a pulse does nothing.
#pragma once

#include <cstdint>

#include "platform/Service.h"

namespace Platform {

enum class EHapticStrength : std::int32_t { Light = 0, Medium = 1, Heavy = 2 };

class IVibrationDevice {
public:
    virtual ~IVibrationDevice() = default;
    virtual void Pulse(EHapticStrength strength) = 0;
};

// Without a backend there is no motor: a pulse is dropped.
class NullVibrationDevice : public IVibrationDevice {
public:
    void Pulse(EHapticStrength) override { _notice.Say(); }

private:
    NullNotice _notice{"vibration: no backend installed; pulses are dropped"};
};

class Vibration : public ServiceSlot<IVibrationDevice, NullVibrationDevice> {
public:
    // The global switch; on until something turns it off.
    static void SetEnabled(bool enabled) { EnabledSwitch() = enabled; }
    static bool Enabled() { return EnabledSwitch(); }

    // One pulse, when the switch is on.
    static void Vibrate(EHapticStrength strength = EHapticStrength::Medium) {
        if (Enabled()) Backend().Pulse(strength);
    }

private:
    static bool& EnabledSwitch() {
        static bool enabled = true;
        return enabled;
    }
};

}  // namespace Platform
