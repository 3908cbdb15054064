// Shared by the benchmark programs that draw: a fresh data folder, an engine and the offscreen
// display at a phone's 1080×1920 pixels, drawing every frame as the game's window does.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/sdl/Display.h"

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
}

}  // namespace Bench
