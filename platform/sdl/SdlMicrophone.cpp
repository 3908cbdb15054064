// SDL converts whatever the device records to 16 kHz mono floats for us.
#include "platform/sdl/SdlMicrophone.h"

#include <cstring>
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdl/SdlSubsystems.h"

namespace Platform::Sdl {

// Records from the default device into a buffer that SDL's audio thread fills through OnAudio and
// Pull empties, both under _mutex. Start opens the device, and Stop undoes as much of that as was
// done. Closing happens here because Stop can no longer be reached as an override once this
// destructor has ended.
SdlMicrophone::~SdlMicrophone() {
    Close();
}

bool SdlMicrophone::Start() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        std::lock_guard lock(SubsystemLock());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info(std::string("microphone: no audio driver (") + SDL_GetError() + ")");
            return false;
        }
        // Remembers that audio was started here, so Stop shuts it down only in that case.
        _subsystem = true;
    }
    if (SDL_GetNumAudioDevices(1) <= 0) {
        Log::Info("microphone: no recording device");
        Stop();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlMicrophone::OnAudio;
    want.userdata = this;
    SDL_AudioSpec have{};
    _device = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (_device == 0) {
        Log::Info(std::string("microphone: the recording device refused (") + SDL_GetError() + ")");
        Stop();
        return false;
    }
    // SDL opens devices paused; recording begins with this call.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlMicrophone::Stop() {
    // Closed before _mutex is taken: SDL waits for a running callback, which may itself need that
    // mutex. Afterwards nothing can refill the buffer.
    if (_device) SDL_CloseAudioDevice(_device);
    _device = 0;
    if (_subsystem) {
        std::lock_guard lock(SubsystemLock());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    _subsystem = false;
    std::lock_guard lock(_mutex);
    _buffered.clear();
}

void SDLCALL SdlMicrophone::OnAudio(void* self, Uint8* stream, int bytes) {
    auto* mic = static_cast<SdlMicrophone*>(self);
    size_t count = static_cast<size_t>(bytes) / sizeof(float);
    std::lock_guard lock(mic->_mutex);
    std::vector<float>& b = mic->_buffered;
    size_t at = b.size();
    b.resize(at + count);
    std::memcpy(b.data() + at, stream, count * sizeof(float));
    // With 15900 samples held, 512 more make 16412, so the oldest 412 go.
    if (b.size() > static_cast<size_t>(kMaxBuffered))
        b.erase(b.begin(), b.begin() + static_cast<long>(b.size() - kMaxBuffered));
}

void SdlMicrophone::Pull(float, std::vector<float>& out) {
    std::lock_guard lock(_mutex);
    out.insert(out.end(), _buffered.begin(), _buffered.end());
    _buffered.clear();
}

}  // namespace Platform::Sdl
