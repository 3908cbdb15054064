// The window, its renderer and the engine hooks. High-DPI windows draw in real pixels: Screen
// holds the renderer's output size, not the window's logical size.
#include "platform/sdl/Display.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/Capture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/SceneDrawer.h"
#include "platform/engine/screen/Screen.h"
#include "platform/sdl/EventRouter.h"
#include "platform/sdl/FrameGate.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSubsystems.h"

namespace Platform::Sdl {

namespace {
Display* g_current = nullptr;
DrawList& FrameList() {
    static DrawList list;
    return list;
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The GL stack loads its drivers with dlopen and unloads them when the context goes; memory
// they keep until exit would then be reported against an unknown module that no suppression
// can name. Pinning every loaded library keeps those reports attributable (and suppressed).
static void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
static void PinLoadedLibraries() {}
#endif

void Display::StopVideo() {
    ImageLibrary::Stop();
    std::lock_guard lock(SubsystemLock());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display* Display::Current() {
    return g_current;
}

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    if (g_current) {
        Log::Error("a display is already open");
        return nullptr;
    }
    {
        std::lock_guard lock(SubsystemLock());
        // The game handles SIGINT itself (and turns it into a quit); SDL must not replace that.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        // Naming a driver turns SDL's command batching off unless it is asked for again.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // On X11 the GL context comes through EGL rather than GLX: the same driver, started once
        // where GLX starts it twice (its extensions are read from a throwaway context first).
        // Where EGL cannot make the window, GLX makes it (below).
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
            return nullptr;
        }
    }
    auto reached = [&options](const char* step) {
        if (options.stepReached) options.stepReached(step);
    };
    reached("video");
    std::unique_ptr<Display> d(new Display(options));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    if (options.headless) flags |= SDL_WINDOW_HIDDEN;
    auto makeWindow = [&] {
        return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    };
    d->window = makeWindow();
    if (!d->window && std::string(SDL_GetCurrentVideoDriver()) == "x11") {
        Log::Warning(std::string("no window through EGL (") + SDL_GetError() + "), trying GLX");
        {
            std::lock_guard lock(SubsystemLock());
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        }
        d->window = makeWindow();
    }
    if (!d->window) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        StopVideo();
        return nullptr;
    }
    reached("window");
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync && !options.headless) rflags |= SDL_RENDERER_PRESENTVSYNC;
    d->sdlRenderer = SDL_CreateRenderer(d->window, -1, rflags);
    if (!d->sdlRenderer) {
        // No OpenGL here: SDL's software renderer draws the same pictures, only slower.
        Log::Warning(std::string("no OpenGL renderer (") + SDL_GetError() +
                     "), using the software renderer");
        {
            std::lock_guard lock(SubsystemLock());
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        }
        d->sdlRenderer = SDL_CreateRenderer(d->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d->sdlRenderer) {
        Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(d->window);
        d->window = nullptr;
        StopVideo();
        return nullptr;
    }
    reached("renderer");
    PinLoadedLibraries();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(d->sdlRenderer, &info) == 0) d->driverName = info.name;
    d->renderer = std::make_unique<SdlRenderer>(d->sdlRenderer);
    g_current = d.get();
    d->UpdateScreenSize();
    float ddpi = 0;
    int displayIndex = SDL_GetWindowDisplayIndex(d->window);
    if (displayIndex >= 0 && SDL_GetDisplayDPI(displayIndex, &ddpi, nullptr, nullptr) == 0 &&
        ddpi > 0)
        Screen::SetDpi(ddpi * Screen::Width() / static_cast<float>(options.width));
    if (Engine* e = Engine::TryCurrent()) d->Attach(*e);
    Log::Debug("display open: " + std::string(SDL_GetCurrentVideoDriver()) + " / " + d->driverName);
    return d;
}

Display::Display(const DisplayOptions& o) : options(o) {}

double Display::RefreshSeconds() const {
    SDL_DisplayMode mode;
    if (window && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

Display::~Display() {
    Detach();
    renderer.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    StopVideo();
    if (g_current == this) g_current = nullptr;
}

void Display::Attach(Engine& e) {
    Detach();
    engine = &e;
    hooks[0] = e.AddPhaseHook(EFramePhase::Input, [this](float, float) { PumpEvents(); });
    hooks[1] = e.AddPhaseHook(EFramePhase::Render, [this](float, float) {
        // Captures first: their read-back then waits only for their own drawing, not for the
        // frame's as well.
        Capture::Backend().RenderQueued();
        if (options.renderEveryFrame) RenderFrame();
    });
    hooks[2] = e.AddPhaseHook(EFramePhase::EndOfFrame,
                              [](float, float) { Capture::Backend().DeliverFinished(); });
}

void Display::Detach() {
    // The engine may already be gone (a test's engine dies before its display).
    if (engine && Engine::TryCurrent() == engine)
        for (int& id : hooks)
            if (id >= 0) engine->RemovePhaseHook(id);
    for (int& id : hooks) id = -1;
    engine = nullptr;
}

void Display::UpdateScreenSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
    if (w != Screen::Width() || h != Screen::Height()) {
        Screen::SetSize(w, h);
        Canvas::RefreshAllLayouts();
    }
}

void Display::RenderFrame() {
    // Background drawing (captures) waits while the frame is drawn and presented. A software
    // GPU draws the frame inside the present, so the gate stays closed through it; a hardware
    // GPU's present that waits for vsync only waits, and would hold background work for the
    // whole frame, so the gate opens before it.
    FrameGate::Closed drawing(FrameGate::Screen());
    DrawList& list = FrameList();
    SceneDrawer::BuildScreen(list, Screen::Size());
    SDL_SetRenderDrawColor(sdlRenderer, 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer);
    renderer->Submit(list);
    if (options.vsync && !options.headless && !renderer->SoftwareGpu()) FrameGate::Screen().Open();
    SDL_RenderPresent(sdlRenderer);
    renderer->Prune();
}

bool Display::RenderScreenToPixels(PixelImage& out) {
    DrawList& list = FrameList();
    SceneDrawer::BuildScreen(list, Screen::Size());
    return renderer->RenderToPixels(list, out);
}

bool Display::WriteScreenshot(const std::string& path) {
    PixelImage pixels;
    std::vector<std::uint8_t> png;
    if (!RenderScreenToPixels(pixels) || !PngCodec::Encode(pixels, png)) {
        Log::Error("cannot take a screenshot for " + path);
        return false;
    }
    if (!Files::WriteAtomic(path, png.data(), png.size())) return false;
    Log::Info("screenshot written to " + path);
    return true;
}

void Display::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        HandleEvent(e);
        DispatchSdlEvent(e);
    }
}

void Display::UpdatePause() {
    // Only leaving the screen pauses: another window taking the focus is not a background.
    bool nowPaused = minimized || hidden;
    if (nowPaused == paused) return;
    paused = nowPaused;
    if (Engine* e = Engine::TryCurrent()) e->SetApplicationPaused(paused);
}

void Display::HandleEvent(const SDL_Event& e) {
    Engine* eng = Engine::TryCurrent();
    switch (e.type) {
        case SDL_QUIT:
            if (eng) eng->RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            hidden = true;
            UpdatePause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            hidden = false;
            UpdatePause();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimized = false;
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    // The offscreen driver's windows are always hidden; that is not a pause.
                    if (!options.headless) hidden = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    hidden = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!options.headless && eng) eng->SetApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (eng) eng->SetApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateScreenSize();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    if (eng) eng->RequestQuit();
                    break;
                default:
                    break;
            }
            UpdatePause();
            break;
        default:
            break;
    }
}

}  // namespace Platform::Sdl
