// The one place backends are chosen: every service kind gets one for a window and for a headless
// run, audio falls back to the silent tracker when no device opens (also when it is opened on a
// worker thread and taken at its first use), and uninstalling leaves the null backends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "cmd/Backends.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Audio.h"
#include "platform/Capture.h"
#include "platform/Fonts.h"
#include "platform/RemoteConfig.h"
#include "platform/Vibration.h"
#include "platform/engine/PendingAudio.h"
#include "platform/local/LocalMediationAds.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/sdl/Display.h"
#include "tests/support/LogRecorder.h"

namespace {

bool EveryServiceInstalled(bool capture) {
    return Platform::Analytics::Installed() && Platform::RemoteConfig::Installed() &&
           Platform::Attribution::Installed() && Platform::Vibration::Installed() &&
           Platform::Fonts::Installed() && Platform::Audio::Installed() &&
           Platform::Capture::Installed() == capture;
}

TEST(Backends, HeadlessInstallsEveryKindWithTheSilentTrackerAndTheRemoteConfigFile) {
    CakeDay::Options options;
    options.remoteConfig = "/some/where/config.json";
    CakeDay::InstallHeadlessBackends(options, false);
    EXPECT_TRUE(EveryServiceInstalled(false));
    EXPECT_EQ(Platform::Audio::Mode(), Platform::EAudioMode::Silent);
    auto* remote = dynamic_cast<Platform::LocalRemoteConfig*>(&Platform::RemoteConfig::Backend());
    ASSERT_NE(remote, nullptr);
    EXPECT_EQ(remote->GetOptions().file, "/some/where/config.json");

    CakeDay::InstallHeadlessBackends(options, true);
    EXPECT_TRUE(Platform::Capture::Installed());

    CakeDay::UninstallBackends();
    EXPECT_FALSE(Platform::Analytics::Installed() || Platform::RemoteConfig::Installed() ||
                 Platform::Attribution::Installed() || Platform::Vibration::Installed() ||
                 Platform::Fonts::Installed() || Platform::Audio::Installed() ||
                 Platform::Capture::Installed());
    EXPECT_EQ(Platform::Audio::Mode(), Platform::EAudioMode::Closed);
}

// A player closes a window's full-screen test ads with their X; an unattended run (headless or
// scripted) has them close themselves, so it goes on; --ad-close sets the delay everywhere.
TEST(Backends, FullScreenTestAdsCloseThemselvesOnlyWhereNobodyTapsThemAway) {
    struct Case {
        bool window, autoplay;
        std::optional<double> adClose;
        float closesAfter;
    };
    for (Case c : {Case{true, false, {}, 0}, Case{true, true, {}, 2}, Case{false, false, {}, 2},
                   Case{true, false, 7.0, 7}, Case{true, true, 0.0, 0}}) {
        SCOPED_TRACE(std::string(c.window ? "window" : "headless") +
                     (c.autoplay ? ", autoplay" : "") +
                     (c.adClose ? ", --ad-close " + std::to_string(*c.adClose) : ""));
        CakeDay::Options options;
        options.autoplay = c.autoplay;
        options.adCloseSeconds = c.adClose;
        if (c.window)
            CakeDay::InstallWindowBackends(options);
        else
            CakeDay::InstallHeadlessBackends(options, false);
        auto* ads = dynamic_cast<Platform::LocalMediationAds*>(&Platform::MediationAds::Backend());
        ASSERT_NE(ads, nullptr);
        EXPECT_EQ(ads->GetOptions().autoCloseSeconds, c.closesAfter);
        CakeDay::UninstallBackends();
    }
}

TEST(Backends, AWindowPlaysOnTheAudioDeviceOrFallsBackToSilentTracking) {
    Testing::LogRecorder logs;
    logs.Record();
    struct Case {
        const char* driver;
        Platform::EAudioMode mode;
    };
    for (bool whileTheWindowOpens : {false, true})
        for (Case c : {Case{"dummy", Platform::EAudioMode::Device},
                       Case{"no_such_driver", Platform::EAudioMode::Silent}}) {
            SCOPED_TRACE(std::string(c.driver) +
                         (whileTheWindowOpens ? ", opened on the worker" : ""));
            ::setenv("SDL_AUDIODRIVER", c.driver, 1);
            std::unique_ptr<Platform::Sdl::Display> display;
            if (whileTheWindowOpens) {
                // As a window's start does it: the worker is made first, the display opens, and
                // the device is asked for after the first frame, or at the game's first use of
                // audio if that comes sooner (here: Mode, before BeginOpeningAudio).
                CakeDay::PrepareAudio();
                Platform::Sdl::DisplayOptions displayOptions;
                displayOptions.headless = true;
                display = Platform::Sdl::Display::Open(displayOptions);
                ASSERT_NE(display, nullptr);
            }
            CakeDay::InstallWindowBackends({});
            EXPECT_TRUE(EveryServiceInstalled(true));
            auto* pending = dynamic_cast<Platform::PendingAudio*>(&Platform::Audio::Backend());
            EXPECT_EQ(pending != nullptr, whileTheWindowOpens);
            if (pending) {
                EXPECT_FALSE(pending->Taken());
            }
            EXPECT_EQ(Platform::Audio::Mode(), c.mode);
            CakeDay::UninstallBackends();
        }
    EXPECT_EQ(logs.Count("audio: running silent"), 2);
}

TEST(Backends, AWindowsAudioOpenedAfterTheFirstFrameIsTakenWhenReadyOrDroppedUnused) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Platform::Sdl::DisplayOptions displayOptions;
    displayOptions.headless = true;
    for (bool used : {true, false}) {
        SCOPED_TRACE(used ? "used" : "never used");
        CakeDay::PrepareAudio();
        auto display = Platform::Sdl::Display::Open(displayOptions);
        ASSERT_NE(display, nullptr);
        CakeDay::InstallWindowBackends({});
        auto* pending = dynamic_cast<Platform::PendingAudio*>(&Platform::Audio::Backend());
        ASSERT_NE(pending, nullptr);
        if (used) {
            CakeDay::BeginOpeningAudio();  // the first frame is presented
            // Frames go on without waiting; one of them takes the device once it is open.
            for (int frame = 0; frame < 500 && !pending->Taken(); ++frame) {
                Platform::Audio::Update(1.0f / 60);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            EXPECT_TRUE(pending->Taken());
            EXPECT_EQ(Platform::Audio::Mode(), Platform::EAudioMode::Device);
        }
        // Unused, the uninstall ends the worker (it was never told to open the device).
        CakeDay::UninstallBackends();
        EXPECT_EQ(Platform::Audio::Mode(), Platform::EAudioMode::Closed);
    }
}

}  // namespace
