// How the home screen and the decoration scene reach the connectivity check and the no-internet
// dialog, which are built above them: through a reference that reads as none until that dialog
// registers itself. With none, both go on as if connected.
#pragma once

#include <functional>

namespace Game {

class IInternetPopup {
public:
    virtual ~IInternetPopup() = default;
    // Whether the device reports any internet reachability.
    virtual bool HaveInternet() const = 0;
    // Opens the no-internet dialog; `onClose` runs once it has closed (the connection is back).
    virtual void Open(std::function<void()> onClose) = 0;
};

class InternetReference {
public:
    static IInternetPopup* Get() { return popup; }
    static void Set(IInternetPopup* value) { popup = value; }

private:
    static inline IInternetPopup* popup = nullptr;
};

}  // namespace Game
