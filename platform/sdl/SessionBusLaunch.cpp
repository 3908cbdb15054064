// The check for a session bus launch that cannot work.
#include "platform/sdl/SessionBusLaunch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace Platform::Sdl {

namespace {
bool IsSet(const char* value) {
    return value && *value;
}
}  // namespace

bool SessionBusLaunchCannotWork(const char* address, const char* runtimeDir, const char* path) {
    if (IsSet(address)) return false;
    struct stat st {};
    // Only existence is checked here, not whether a bus answers on it.
    if (IsSet(runtimeDir) && ::stat((std::string(runtimeDir) + "/bus").c_str(), &st) == 0)
        return false;
    std::string dirs = "/usr/bin";
    if (IsSet(path)) dirs += ":" + std::string(path);
    std::istringstream list(dirs);
    // Empty entries are skipped: a PATH of "/opt/bin::/bin" checks /usr/bin, /opt/bin and /bin,
    // and never "/dbus-launch" in the root.
    for (std::string dir; std::getline(list, dir, ':');)
        if (!dir.empty() && ::access((dir + "/dbus-launch").c_str(), X_OK) == 0) return false;
    return true;
}

void SkipSessionBusLaunchThatCannotWork() {
    // The final 1 lets setenv overwrite: an address that is set but empty counts as unset above,
    // and with 0 it would stay empty.
    if (SessionBusLaunchCannotWork(std::getenv("DBUS_SESSION_BUS_ADDRESS"),
                                   std::getenv("XDG_RUNTIME_DIR"), std::getenv("PATH")))
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace Platform::Sdl
