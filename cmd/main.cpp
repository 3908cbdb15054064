// The cakeday executable: parses the command line, sets up the data folder and log, registers
// the scenes and runs the game loop: in a window in real time when there is a display, else
// headless on the offscreen video driver with fixed 1/60 s frames as fast as possible.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "cmd/Autoplay.h"
#include "cmd/Backends.h"
#include "cmd/GameScenes.h"
#include "cmd/Options.h"
#include "cmd/StartupMarks.h"
#include "data/DataMain.h"
#include "data/GameStatic.h"
#include "framework/DataHelper.h"
#include "framework/PopupHelper.h"
#include "platform/Capture.h"
#include "platform/engine/BackgroundWrites.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/StopSignal.h"
#include "platform/engine/Time.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/tween/DOTween.h"
#include "platform/engine/ui/FrameServices.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/EventRouter.h"
#include "platform/sdl/GlDriverWarmup.h"
#include "platform/sdl/HeapWarmup.h"
#include "platform/sdl/PictureWarmup.h"
#include "platform/sdl/SdlSubsystems.h"
#include "platform/sdl/SessionBusLaunch.h"

namespace {

int StartIndex(const CakeDay::Options& o) {
    if (o.scene.empty()) return CakeDay::DefaultStartScene();
    char* end = nullptr;
    long index = std::strtol(o.scene.c_str(), &end, 10);
    if (end && *end == '\0')
        return Platform::SceneManager::NameOf(static_cast<int>(index)).empty()
                   ? -1
                   : static_cast<int>(index);
    return Platform::SceneManager::IndexOf(o.scene);
}

bool HasDisplay() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Steps fixed frames until the simulated time is up, the game asks to quit, or a signal comes.
void RunHeadless(Platform::Engine& engine, double seconds) {
    constexpr float kFrame = 1.0f / 60.0f;
    long long frames = static_cast<long long>(seconds * 60.0 + 0.5);
    for (long long i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Tick(kFrame);
}

// Real-time frames until quit; a long stall (a debugger, a dragged window) counts as at most
// 0.1 s so the game never jumps far ahead. The renderer waits for vsync; where the present does
// not wait (a software GPU, a driver that ignores vsync, a hidden window), a frame that ends
// before the screen's next refresh sleeps out the rest instead of drawing frames nobody sees.
void RunWindowed(Platform::Engine& engine, std::optional<double> seconds, double refreshSeconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double elapsed = 0;
    while (!engine.QuitRequested() && (!seconds || elapsed < *seconds)) {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = static_cast<double>(now - last) / frequency;
        last = now;
        dt = std::clamp(dt, 0.0, 0.1);
        elapsed += dt;
        engine.Tick(static_cast<float>(dt));
        // A present that waited for vsync leaves less than a millisecond here.
        double left =
            refreshSeconds - static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (left > 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
}

// The scripted session's outcome: the picture's full path on stdout (exit 0), or why there is
// none on stderr (exit 1).
int ReportAutoplay(const CakeDay::Autoplay& autoplay, int exitCode) {
    if (autoplay.Picture()) {
        std::cout << Platform::Files::DataPath(*autoplay.Picture()) << std::endl;
        return exitCode;
    }
    std::string why = autoplay.Ended() ? autoplay.Failure() : "the session ran out of time";
    std::cerr << "cakeday: autoplay wrote no picture: " << why << "\n";
    return 1;
}

// "first-frame" after the first frame has been drawn and presented, and "loading-bar" after the
// first frame that drew the loading screen.
void MarkStartup(Platform::Engine& engine) {
    auto state = std::make_shared<int>(0);
    engine.AddPhaseHook(Platform::EFramePhase::EndOfFrame, [state](float, float) {
        if (*state == 0) {
            CakeDay::StartupMarks::Mark("first-frame");
            *state = 1;
        }
        if (*state == 1 && Platform::Engine::Current().GetWorld().Find("Bar")) {
            CakeDay::StartupMarks::Mark("loading-bar");
            *state = 2;
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (auto& a : args)
        if (a == "--help" || a == "-h") {
            std::cout << CakeDay::Usage();
            return 0;
        }
    std::string error;
    auto options = CakeDay::ParseOptions(args, error);
    if (!options) {
        std::cerr << "cakeday: " << error << "\n" << CakeDay::Usage();
        return 2;
    }
    if (options->startupMarks) CakeDay::StartupMarks::Enable();
    CakeDay::StartupMarks::Mark("main");
    // Before any thread starts: it may change the environment.
    Platform::Sdl::SkipSessionBusLaunchThatCannotWork();
    const bool windowed = !options->headless && HasDisplay();
    Platform::ELogLevel level = Platform::ELogLevel::Info;
    Platform::Log::ParseLevel(options->logLevel, level);
    Platform::Log::SetLevel(level);
    // SIGTERM and SIGINT end the run after the frame they arrive in (saving as a quit does);
    // a run that does not end within 5 s of the signal exits at once.
    Platform::StopSignal::Install(5);
    if (!options->dataDir.empty()) Platform::Files::SetDataDir(options->dataDir);
    Platform::Log::SetFile(Platform::Files::DataPath("log.txt"));
    // The saved blocks are written on a worker: a durable write waits for the disk (tens of
    // milliseconds while other programs write a lot), and the first scene's start saves them.
    // Every queued write is done before the process exits (below).
    PFramework::DataHelper::SetSaveInBackground(true);

    CakeDay::RegisterGameScenes();
    int start = StartIndex(*options);
    if (start < 0) {
        std::cerr << "cakeday: no scene is named '" << options->scene << "'\n" << CakeDay::Usage();
        return 2;
    }
    if (options->cakeGiven && !CakeDay::CheckCakeInCatalogue(options->cakeId, error)) {
        std::cerr << "cakeday: " << error << "\n" << CakeDay::Usage();
        return 2;
    }
    // Starting straight in the decoration scene: the cake the home screen would have chosen.
    if (start == Platform::SceneManager::IndexOf("Ingame"))
        Game::GameStatic::SetChoiseCakeID(options->cakeId);

    CakeDay::InstallStartupHooks();

    Platform::Engine engine;
    // A window draws from its first frame on, and so does a headless run that marks its start
    // (a headless run otherwise draws only for captures).
    const bool drawsEveryFrame = windowed || options->startupMarks;
    // A window's start runs work on worker threads while the window and its GL context are made.
    // Loading a library holds every other thread's library load and thread start, and the GL
    // driver's load is long, so everything that loads or starts a thread goes first: SDL's core
    // (its first start loads the session bus library), the heap's warm-up, the picture decoders,
    // the audio worker; the GL driver's warm-up last.
    if (windowed) Platform::Sdl::StartCore();
    // Pages for the GL driver's first context, the window's buffers and the first frame's
    // textures (a full-screen background alone is 8 MB, its texture as much again).
    if (drawsEveryFrame) Platform::Sdl::HeapWarmup::Begin(48u << 20);
    // The first frame's pictures (as the last start of this scene drew them) decode on worker
    // threads; after the first frame the list is kept for the next start. A first launch takes
    // the list that comes with the game (assets/startup).
    if (drawsEveryFrame) {
        const std::string list = "first-frame-pictures-" + std::to_string(start) + ".txt";
        Platform::Sdl::PictureWarmup::Begin(Platform::Files::DataPath("cache/" + list),
                                            Platform::Files::AssetPath("startup/" + list));
    }
    if (windowed) {
        CakeDay::PrepareAudio();
        // A window only: the offscreen driver starts GL at once, and the two would only contend.
        Platform::Sdl::GlDriverWarmup::Begin();
    }
    Platform::Sdl::DisplayOptions displayOptions;
    displayOptions.width = options->windowWidth;
    displayOptions.height = options->windowHeight;
    displayOptions.headless = !windowed;
    displayOptions.renderEveryFrame = drawsEveryFrame;
    displayOptions.stepReached = CakeDay::StartupMarks::Mark;
    auto display = Platform::Sdl::Display::Open(displayOptions);
    CakeDay::StartupMarks::Mark("display-open");
    if (!display) {
        if (windowed) {
            std::cerr << "cakeday: cannot open the window (see the log)\n";
            return 1;
        }
        Platform::Log::Warning("no offscreen display: running without drawing");
    }
    // A tall phone or a tablet tried on the desktop: the window gives the size, the flag the dpi.
    if (options->dpi > 0) Platform::Screen::SetDpi(options->dpi);
    // After the display's event pump: the input state, then the interface event system.
    Platform::AttachFrameServices(engine);
    if (windowed)
        CakeDay::InstallWindowBackends(*options);
    else
        CakeDay::InstallHeadlessBackends(*options, display != nullptr);
    CakeDay::StartupMarks::Mark("backends");
    if (windowed) {
        // F12 writes the frame on screen to the --screenshot file (or one in the data folder).
        Platform::AddSdlEventHandler([&](const SDL_Event& e) {
            if (e.type != SDL_KEYDOWN || e.key.keysym.sym != SDLK_F12 || e.key.repeat) return;
            static int count = 0;
            std::string path =
                !options->screenshot.empty()
                    ? options->screenshot
                    : Platform::Files::DataPath("screenshot-" + std::to_string(++count) + ".png");
            Platform::Sdl::Display::Current()->WriteScreenshot(path);
        });
    }

    // The scripted session plays as a player who has been through the first run, so every tab
    // it uses is shown; from a plain launch it goes through the boot and the home screen.
    if (options->autoplay) {
        Game::GameStatic::SetChoiseCakeID(options->cakeId);
        options->skipTutorial = true;
    }
    if (options->skipTutorial) {
        // Development aid: a player who has been through the whole first run.
        for (int step = 0; step <= static_cast<int>(Game::ETutorialPosition::DrawTopping); ++step)
            Game::DataMain::SetDoneTutorial(static_cast<Game::ETutorialPosition>(step));
    }
    engine.Start(start);
    CakeDay::StartupMarks::Mark("scene-built");
    if (CakeDay::StartupMarks::Enabled()) MarkStartup(engine);
    // The start's helpers end once the first frame is presented (the hook then does nothing).
    auto endStartHelpers = [ended = false, windowed](float, float) mutable {
        if (ended) return;
        ended = true;
        Platform::Sdl::PictureWarmup::EndRecording();
        Platform::Sdl::GlDriverWarmup::End();
        Platform::Sdl::HeapWarmup::End();
        // A window's audio device opens now, on its worker (see PrepareAudio).
        if (windowed) CakeDay::BeginOpeningAudio();
    };
    engine.AddPhaseHook(Platform::EFramePhase::EndOfFrame, endStartHelpers);
    CakeDay::Autoplay* autoplay =
        options->autoplay ? &CakeDay::Autoplay::Begin(!options->micFile.empty(), options->cakeId)
                          : nullptr;
    if (!options->popup.empty()) {
        // Development entry: the popup opens over whatever scene runs, 1 s of real time in.
        std::string popup = options->popup;
        Platform::DOVirtual::DelayedCall(1.0f, [popup] { PFramework::PopupHelper::Create(popup); });
    }
    if (windowed)
        RunWindowed(engine, options->seconds, display ? display->RefreshSeconds() : 1.0 / 60);
    else
        RunHeadless(engine,
                    options->seconds.value_or(autoplay ? CakeDay::Autoplay::kTimeLimit : 10.0));
    int exitCode = 0;
    if (display) {
        if (!windowed && !options->screenshot.empty() &&
            !display->WriteScreenshot(options->screenshot))
            exitCode = 1;
        Platform::Capture::Backend().Flush();
    } else if (!options->screenshot.empty()) {
        std::cerr << "cakeday: no display to take the screenshot with\n";
        exitCode = 1;
    }
    if (autoplay) exitCode = ReportAutoplay(*autoplay, exitCode);
    engine.Quit();
    CakeDay::UninstallBackends();
    Platform::BackgroundWrites::Finish();
    Platform::Sdl::ClearSdlEventHandlers();
    display.reset();
    Platform::Sdl::StopKeptSubsystems();
    Platform::Log::Info("ran " + std::to_string(Platform::Time::FrameCount()) + " frames");
    return exitCode;
}
