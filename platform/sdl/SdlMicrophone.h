// The desktop's microphone through SDL2's recording device: mono floats at kRate, gathered on
// SDL's audio thread and handed out on the main thread each frame. No recording device, or one
// that refuses to open, is logged once as information and the microphone stays closed.
#pragma once

#include <mutex>
#include <vector>

#include <SDL.h>

#include "platform/engine/FramedMicrophone.h"

namespace Platform::Sdl {

class SdlMicrophone : public FramedMicrophone {
public:
    static constexpr int kRate = 16000;
    // At most this much is kept between frames (a stalled frame drops the oldest audio).
    static constexpr int kMaxBuffered = kRate;

    ~SdlMicrophone() override;

protected:
    bool Start() override;
    void Stop() override;
    int Rate() const override { return kRate; }
    void Pull(float unscaledDt, std::vector<float>& out) override;

private:
    static void SDLCALL OnAudio(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    bool _subsystem = false;
    std::mutex _mutex;
    std::vector<float> _buffered;  // guarded by _mutex
};

}  // namespace Platform::Sdl
