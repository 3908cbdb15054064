// SDL2 decodes the WAV (PCM, float, ADPCM) and converts it to mono floats; the file is read
// through the guarded reader like every file the game opens.
#include "platform/sdl/WavFileMicrophone.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"

namespace Platform::Sdl {

// Decodes one recording into memory and deals it out in step with frame time. Start runs Load,
// which fills the samples and the rate once and returns at once on later calls; after a failure
// nothing is marked loaded, so the next call reads the file again. Pull turns each frame's
// duration into a whole number of samples, and so relies on the rate Load has set.
bool WavFileMicrophone::Load() {
    if (_loaded) return true;
    FileRead read = FileReader::Read(_path, EFileKind::Recording);
    if (!read) {
        Log::Warning("microphone: cannot read the recording " + _path + ": " + read.reason);
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 has SDL close the stream whether decoding succeeds or fails, so no path here closes
    // it.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        Log::Warning("microphone: " + _path + " is not a WAV recording (" + SDL_GetError() + ")");
        return false;
    }
    SDL_AudioCVT cvt;
    // Source and target rate are both spec.freq: only the sample format and channel count change,
    // never the pace.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, spec.freq) <
        0) {
        Log::Warning("microphone: cannot convert " + _path + " (" + SDL_GetError() + ")");
        SDL_FreeWAV(buffer);
        return false;
    }
    // SDL converts in place and the data may grow on the way (16-bit samples become 32-bit
    // floats), hence len_mult times the input size.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("microphone: cannot convert " + _path + " (" + SDL_GetError() + ")");
        return false;
    }
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    _samples.resize(bytes / sizeof(float));
    std::memcpy(_samples.data(), work.data(), _samples.size() * sizeof(float));
    _rate = spec.freq;
    _loaded = _rate > 0;
    if (!_loaded) Log::Warning("microphone: " + _path + " has no sample rate");
    return _loaded;
}

bool WavFileMicrophone::Start() {
    return Load();
}

void WavFileMicrophone::Pull(float unscaledDt, std::vector<float>& out) {
    _owed += static_cast<double>(unscaledDt) * _rate;
    // At 22050 Hz a frame of 1/64 s owes 344.53 samples: 344 go out and 0.53 is carried, so the
    // next such frame owes 345.06 and gets 345.
    auto count = static_cast<size_t>(std::floor(_owed));
    _owed -= static_cast<double>(count);
    size_t end = std::min(_samples.size(), _position + count);
    out.insert(out.end(), _samples.begin() + static_cast<long>(_position),
               _samples.begin() + static_cast<long>(end));
    // Past the end of the recording the room is silent.
    out.resize(out.size() + (count - (end - _position)), 0.0f);
    _position = end;
}

}  // namespace Platform::Sdl
