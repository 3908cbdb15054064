// The game's window and the frame's drawing on SDL2. Open() makes a resizable, high-DPI window
// (or, headless, one on the "offscreen" video driver) with an OpenGL SDL_Renderer, keeps Screen
// at the window's real pixel size, and plugs into the engine's frame: the input phase pumps SDL
// events (quit, pause on minimise or focus loss, resize; every event also goes to the
// EventRouter handlers), the render phase lets the installed capture backend draw its queued
// jobs and draws the scene when drawing every frame, and the end of the frame delivers finished
// captures. It installs no service: cmd/ chooses the font and capture backends.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/screen/Texture.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Platform {
class Engine;
}

namespace Platform::Sdl {

class SdlRenderer;

struct DisplayOptions {
    int width = 540, height = 960;  // window size in screen coordinates
    bool headless = false;          // the offscreen video driver, no visible window
    // Draw and present every frame (a window); headless runs draw only for captures.
    bool renderEveryFrame = true;
    bool vsync = true;
    std::string title = "Cake Day";
    // Called as the opening reaches each of its steps: "video" (SDL video started), "window"
    // (the window made, with the GL library loaded), "renderer" (its GL context and renderer).
    std::function<void(const char* step)> stepReached;
};

class Display {
public:
    // Null (with a log line) when SDL video or the renderer cannot start. Only one display is
    // open at a time; it attaches to Engine::Current() when there is one, else call Attach.
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    static Display* Current();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void Attach(Engine& engine);
    void Detach();

    // Draws the whole screen now and shows it (windowed).
    void RenderFrame();
    // Draws the whole screen into pixels at the window's pixel size (RGBA, rows top-first).
    bool RenderScreenToPixels(PixelImage& out);
    // Writes the current frame as a PNG file at the window's pixel size; false on failure
    // (logged).
    bool WriteScreenshot(const std::string& path);

    // Reads pending SDL events now (the input phase does this every frame).
    void PumpEvents();
    SdlRenderer& Renderer() { return *renderer; }
    const std::string& DriverName() const { return driverName; }
    // Seconds between two refreshes of the screen the window is on (1/60 when it does not say).
    double RefreshSeconds() const;
    bool RenderEveryFrame() const { return options.renderEveryFrame; }
    void SetRenderEveryFrame(bool on) { options.renderEveryFrame = on; }

private:
    explicit Display(const DisplayOptions& o);
    // Stops what Open started: image decoding and SDL video.
    static void StopVideo();
    void HandleEvent(const SDL_Event& e);
    void UpdateScreenSize();
    void UpdatePause();

    DisplayOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::string driverName;
    Engine* engine = nullptr;
    int hooks[3] = {-1, -1, -1};
    bool minimized = false, hidden = false;
    bool paused = false;
};

}  // namespace Platform::Sdl
