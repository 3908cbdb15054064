// The one place the game chooses its platform backends. Every service kind of platform/*.h gets
// its backend here, once, before the engine starts; the tests' TestGame harness makes the same
// choice with the deterministic local backends.
#pragma once

#include "cmd/Options.h"

namespace CakeDay {

// A window: SDL fonts, capture, input, share, link opening and the microphone (a recording
// when --mic-file names one), the user's pictures folder as the
// gallery, SDL_mixer audio (the silent tracker when no audio device opens), the picture loader's
// workers, and the desktop's local stand-ins for analytics, remote config, attribution and the
// vibration motor.
void InstallWindowBackends(const Options& options);
// A window's audio opens on a worker thread, after the first frame: PrepareAudio makes the
// worker (early, before other threads load libraries); BeginOpeningAudio lets it load the mixer
// library and open the device and mixer (a window's start calls it once the first frame is
// presented); InstallWindowBackends installs a stand-in (PendingAudio) that takes what the
// worker opened at the game's first use of audio, waiting for it then if need be. Without
// PrepareAudio, InstallWindowBackends opens audio itself.
void PrepareAudio();
void BeginOpeningAudio();
// Headless: SDL fonts, capture when an offscreen display is open, recorded shares and links, a
// gallery folder inside the data folder, the silent audio tracker (the frames run faster than real
// time, so nothing is worth hearing), the picture loader, and the same local stand-ins.
void InstallHeadlessBackends(const Options& options, bool hasDisplay);
// Finishes what the backends still have in hand (pictures being written) and removes them all.
void UninstallBackends();

}  // namespace CakeDay
