// Starts the GL driver on a worker thread while the window system is still starting. Making
// the first GL context loads and relocates the driver (with a software rasteriser, its code
// generator too, tens of milliseconds) and sets up its process-wide state; done once on a
// throwaway display of its own (EGL, no surface, no window), SDL's own context later finds all
// of that in place. Nothing else is shared: the warm-up display is never drawn on and is closed
// once the real context exists. Where EGL or its surfaceless platform is missing, the warm-up
// does nothing and SDL pays the cost as before.
#pragma once

namespace Platform::Sdl {

class GlDriverWarmup {
public:
    // Starts the worker (once; a second Begin is ignored).
    static void Begin();
    // Waits for the worker and closes its display; call after the real context is made. Does
    // nothing when Begin was not called.
    static void End();
};

}  // namespace Platform::Sdl
