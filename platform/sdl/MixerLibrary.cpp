// Loading SDL2_mixer with dlopen.
#include "platform/sdl/MixerLibrary.h"

#include <string>

#include "platform/sdl/RuntimeLibrary.h"

namespace Platform::Sdl {

const MixerLibrary* MixerLibrary::Load(std::string& why) {
    // The library's run-time name (its soname), as the build-time link would have recorded it.
    // Never closed: chunks and the mixer's callback live as long as the process may play.
    return RuntimeLibrary::OpenOnce<MixerLibrary>(
        "libSDL2_mixer-2.0.so.0", "SDL2_mixer",
        [](RuntimeLibrary& library, MixerLibrary& m) {
            library.Find("Mix_OpenAudio", m.OpenAudio);
            library.Find("Mix_CloseAudio", m.CloseAudio);
            library.Find("Mix_QuerySpec", m.QuerySpec);
            library.Find("Mix_AllocateChannels", m.AllocateChannels);
            library.Find("Mix_ReserveChannels", m.ReserveChannels);
            library.Find("Mix_LoadWAV_RW", m.LoadWAV_RW);
            library.Find("Mix_FreeChunk", m.FreeChunk);
            library.Find("Mix_PlayChannelTimed", m.PlayChannelTimed);
            library.Find("Mix_Playing", m.Playing);
            library.Find("Mix_HaltChannel", m.HaltChannel);
            library.Find("Mix_Pause", m.Pause);
            library.Find("Mix_Resume", m.Resume);
            library.Find("Mix_Volume", m.Volume);
        },
        why);
}

}  // namespace Platform::Sdl
