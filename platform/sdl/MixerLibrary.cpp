// Loading SDL2_mixer with dlopen.
#include "platform/sdl/MixerLibrary.h"

#include <mutex>
#include <string>

#include "platform/sdl/RuntimeLibrary.h"

namespace Platform::Sdl {

namespace {

struct Loaded {
    MixerLibrary library{};
    bool ok = false;
    std::string why;
};

Loaded LoadOnce() {
    Loaded l;
    // The library's run-time name (its soname), as the build-time link would have recorded it.
    RuntimeLibrary library("libSDL2_mixer-2.0.so.0", "SDL2_mixer");
    MixerLibrary& m = l.library;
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
    // Never closed: chunks and the mixer's callback live as long as the process may play.
    l.ok = library.Ok();
    l.why = library.Why();
    return l;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& why) {
    static const Loaded loaded = LoadOnce();  // thread-safe: later callers wait for the first
    why = loaded.why;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace Platform::Sdl
