// SDL2_mixer opened at run time. Linked at build time, the mixer and the ~15 libraries it pulls
// in (decoders, a synthesizer, their own dependencies) would load and relocate at every exec
// before main; opened here they load when audio opens, on the thread that opens it, and a
// headless run never loads them. The calls keep SDL_mixer's own names and types.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace Platform::Sdl {

struct MixerLibrary {
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_QuerySpec) QuerySpec;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_ReserveChannels) ReserveChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_Volume) Volume;

    // The library, loaded on the first call (from any thread; later calls wait for it); null,
    // with the reason in `why`, when it or one of its functions is missing.
    static const MixerLibrary* Load(std::string& why);
};

}  // namespace Platform::Sdl
