// The session bus launch that cannot work: only an unset address with no runtime-folder bus and
// no dbus-launch anywhere on the path (or in /usr/bin) counts, so a desktop session, a systemd
// user bus and an installed dbus-launch keep libdbus's own search.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/SessionBusLaunch.h"

namespace {

namespace fs = std::filesystem;

TEST(SessionBusLaunch, OnlyAnUnsetAddressWithNoBusAndNoLauncherCannotWork) {
    if (fs::exists("/usr/bin/dbus-launch")) GTEST_SKIP() << "dbus-launch is installed here";
    const fs::path root = fs::temp_directory_path() / ("bus-launch-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path runtimeWithBus = root / "run-bus", runtimeEmpty = root / "run-empty";
    const fs::path launcherDir = root / "bin-launcher", plainDir = root / "bin-plain";
    for (const fs::path& d : {runtimeWithBus, runtimeEmpty, launcherDir, plainDir})
        fs::create_directories(d);
    std::ofstream(runtimeWithBus / "bus") << "";
    const fs::path launcher = launcherDir / "dbus-launch";
    std::ofstream(launcher) << "#!/bin/sh\n";
    ::chmod(launcher.c_str(), 0755);
    const std::string plain = plainDir.string(), both = plain + ":" + launcherDir.string();

    struct Case {
        const char* what;
        const char* address;
        std::string runtime, path;
        bool cannotWork;
    };
    for (const Case& c : {
             Case{"nothing anywhere", nullptr, runtimeEmpty.string(), plain, true},
             Case{"empty address, no runtime folder", "", "", plain, true},
             Case{"no path at all", nullptr, "", "", true},
             Case{"an address", "unix:path=/run/user/0/bus", runtimeEmpty.string(), plain, false},
             Case{"a runtime-folder bus", nullptr, runtimeWithBus.string(), plain, false},
             Case{"dbus-launch on the path", nullptr, runtimeEmpty.string(), both, false},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Platform::Sdl::SessionBusLaunchCannotWork(
                      c.address, c.runtime.empty() ? nullptr : c.runtime.c_str(),
                      c.path.empty() ? nullptr : c.path.c_str()),
                  c.cannotWork);
    }
    fs::remove_all(root);
}

}  // namespace
