// Shared by the benchmark programs that draw: a fresh data folder, an engine and the offscreen
// display at a phone's 1080×1920 pixels, drawing every frame as the game's window does, and a
// frame timed whole and by parts, ending with the GPU's finish so frames never queue up.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"

#include "platform/Capture.h"
#include "platform/Fonts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/DrawList.h"
#include "platform/engine/screen/SceneDrawer.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/ui/FrameServices.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/FrameGate.h"
#include "platform/sdl/SdlCapture.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlRenderer.h"

namespace Bench {

struct DrawingWorld {
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<Platform::Sdl::Display> display;
};

// Empties the temporary folder `dataFolder` and makes it the data folder, keeps the log to
// `level` and above, and makes the engine and the display; the program exits when the display
// cannot open, as its numbers would mean nothing.
inline void OpenDrawingWorld(DrawingWorld& world, const std::string& dataFolder,
                             Platform::ELogLevel level) {
    std::string dir = (std::filesystem::temp_directory_path() / dataFolder).string();
    std::filesystem::remove_all(dir);
    Platform::Files::SetDataDir(dir);
    Platform::Log::SetLevel(level);
    world.engine = std::make_unique<Platform::Engine>();
    Platform::Sdl::DisplayOptions options;
    options.width = 1080;
    options.height = 1920;
    options.headless = true;
    options.renderEveryFrame = true;
    world.display = Platform::Sdl::Display::Open(options);
    if (!world.display) {
        std::fprintf(stderr, "no offscreen display\n");
        std::exit(1);
    }
    Platform::AttachFrameServices(*world.engine);
    Platform::Fonts::Install(std::make_unique<Platform::Sdl::SdlFonts>());
    Platform::Capture::Install(std::make_unique<Platform::Sdl::SdlCapture>());
}

// The capture backend OpenDrawingWorld installed, for its timings.
inline Platform::Sdl::SdlCapture& Captures() {
    return static_cast<Platform::Sdl::SdlCapture&>(Platform::Capture::Backend());
}

// One frame's main-thread milliseconds by part, as the display's render hook spends them:
// the engine's frame without drawing (input, updates, tweens, capture lists), building the draw
// list, queueing it in SDL's batch, SDL's flush of the batch to GL, the present, and then the
// wait for the GPU (software OpenGL here) to finish the frame.
struct FrameParts {
    double update = 0, drawList = 0, queue = 0, flush = 0, present = 0, gpu = 0;
    double Ours() const { return update + drawList + queue; }
    double MainThread() const { return Ours() + flush + present; }
    double Whole() const { return MainThread() + gpu; }
};

// Runs one frame of `dt` seconds timed by parts. The display must draw every frame; it is
// switched off for the engine's part and the drawing is done here in the hook's order.
inline FrameParts TimedFrame(DrawingWorld& world, float dt) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    static Platform::DrawList list;
    Platform::Sdl::SdlRenderer& renderer = world.display->Renderer();
    FrameParts parts;
    auto t0 = Clock::now();
    world.display->SetRenderEveryFrame(false);
    world.engine->Tick(dt);
    world.display->SetRenderEveryFrame(true);
    auto t1 = Clock::now();
    // As the display's frame does: background drawing waits until the frame is finished.
    Platform::Sdl::FrameGate::Closed drawing(Platform::Sdl::FrameGate::Screen());
    Platform::SceneDrawer::BuildScreen(list, Platform::Screen::Size());
    auto t2 = Clock::now();
    SDL_SetRenderDrawColor(renderer.Raw(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.Raw());
    renderer.Submit(list);
    auto t3 = Clock::now();
    SDL_RenderFlush(renderer.Raw());
    auto t4 = Clock::now();
    SDL_RenderPresent(renderer.Raw());
    renderer.Prune();
    auto t5 = Clock::now();
    renderer.Finish();
    auto t6 = Clock::now();
    parts.update = ms(t0, t1);
    parts.drawList = ms(t1, t2);
    parts.queue = ms(t2, t3);
    parts.flush = ms(t3, t4);
    parts.present = ms(t4, t5);
    parts.gpu = ms(t5, t6);
    return parts;
}

// Median of each part over a list of frames.
inline FrameParts MedianParts(const std::vector<FrameParts>& frames) {
    std::vector<double> u, d, q, f, p, g;
    for (const FrameParts& x : frames) {
        u.push_back(x.update);
        d.push_back(x.drawList);
        q.push_back(x.queue);
        f.push_back(x.flush);
        p.push_back(x.present);
        g.push_back(x.gpu);
    }
    return {Median(u), Median(d), Median(q), Median(f), Median(p), Median(g)};
}

// Median of each part over `frames` frames.
inline FrameParts MedianFrame(DrawingWorld& world, float dt, int frames) {
    std::vector<FrameParts> timed;
    for (int i = 0; i < frames; ++i) timed.push_back(TimedFrame(world, dt));
    return MedianParts(timed);
}

// Prints the parts as one peer line.
inline void PrintFrameParts(const char* what, const FrameParts& parts) {
    std::printf(
        "peer: %s (medians): update = %.3g ms, draw list = %.3g ms, queueing = %.3g ms, flush = "
        "%.3g ms, present = %.3g ms, GPU finish = %.3g ms\n",
        what, parts.update, parts.drawList, parts.queue, parts.flush, parts.present, parts.gpu);
}

}  // namespace Bench
