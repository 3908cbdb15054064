// SDL reaches the desktop's session bus (screensaver, input methods) through libdbus, which
// looks for it in $DBUS_SESSION_BUS_ADDRESS, then at $XDG_RUNTIME_DIR/bus, and failing both
// forks a child to run `dbus-launch --autolaunch`. Where no dbus-launch is installed that child
// can only fail, and the fork and its wait cost a start a few milliseconds before SDL's first
// subsystem is up (a desktop session has its address set and never gets this far). Then the
// address is set to one that names no bus, so libdbus fails at once, as it would have anyway.
#pragma once

#include <string>

namespace Platform::Sdl {

// True when the session bus could only be found by launching dbus-launch and none is installed:
// `address` unset or empty, no `runtimeDir`/bus, and no dbus-launch in /usr/bin or a folder of
// `path` (colon-separated). Null arguments count as unset.
bool SessionBusLaunchCannotWork(const char* address, const char* runtimeDir, const char* path);

// Sets DBUS_SESSION_BUS_ADDRESS to "disabled:" when SessionBusLaunchCannotWork for this
// process's environment. Call before any thread starts (it changes the environment).
void SkipSessionBusLaunchThatCannotWork();

}  // namespace Platform::Sdl
