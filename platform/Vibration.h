// The device's vibration motor behind one global on/off switch. Game code calls Vibrate() and
// the facility drops the pulse while the switch is off (the player's setting is copied into the
// switch at start-up and on every change). A backend (a phone's motor, or the desktop's local
// stand-in) installs itself with SetDevice; with none installed a pulse does nothing.
#pragma once

#include <cstdint>

namespace Platform {

enum class EHapticStrength : std::int32_t { Light = 0, Medium = 1, Heavy = 2 };

class IVibrationDevice {
public:
    virtual ~IVibrationDevice() = default;
    virtual void Pulse(EHapticStrength strength) = 0;
};

class Vibration {
public:
    // The global switch; on until something turns it off.
    static void SetEnabled(bool enabled) { State().enabled = enabled; }
    static bool Enabled() { return State().enabled; }

    // One pulse, when the switch is on and a device is installed.
    static void Vibrate(EHapticStrength strength = EHapticStrength::Medium) {
        if (State().enabled && State().device) State().device->Pulse(strength);
    }

    // The backend; not owned, and must outlive its installation (nullptr removes it).
    static void SetDevice(IVibrationDevice* device) { State().device = device; }
    static IVibrationDevice* Device() { return State().device; }

private:
    struct Switch {
        bool enabled = true;
        IVibrationDevice* device = nullptr;
    };
    static Switch& State() {
        static Switch state;
        return state;
    }
};

}  // namespace Platform
