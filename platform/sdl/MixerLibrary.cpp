// Loading SDL2_mixer with dlopen.
#include "platform/sdl/MixerLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace Platform::Sdl {

namespace {

struct Loaded {
    MixerLibrary library{};
    bool ok = false;
    std::string why;
};

template <typename Fn>
bool Find(void* handle, const char* name, Fn& out, std::string& why) {
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!out && why.empty()) why = std::string("no ") + name + " in SDL2_mixer";
    return out != nullptr;
}

Loaded LoadOnce() {
    Loaded l;
    // The library's run-time name (its soname), as the build-time link would have recorded it.
    void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        l.why = error ? error : "cannot load SDL2_mixer";
        return l;
    }
    MixerLibrary& m = l.library;
    bool ok = true;
    ok &= Find(handle, "Mix_OpenAudio", m.OpenAudio, l.why);
    ok &= Find(handle, "Mix_CloseAudio", m.CloseAudio, l.why);
    ok &= Find(handle, "Mix_QuerySpec", m.QuerySpec, l.why);
    ok &= Find(handle, "Mix_AllocateChannels", m.AllocateChannels, l.why);
    ok &= Find(handle, "Mix_ReserveChannels", m.ReserveChannels, l.why);
    ok &= Find(handle, "Mix_LoadWAV_RW", m.LoadWAV_RW, l.why);
    ok &= Find(handle, "Mix_FreeChunk", m.FreeChunk, l.why);
    ok &= Find(handle, "Mix_PlayChannelTimed", m.PlayChannelTimed, l.why);
    ok &= Find(handle, "Mix_Playing", m.Playing, l.why);
    ok &= Find(handle, "Mix_HaltChannel", m.HaltChannel, l.why);
    ok &= Find(handle, "Mix_Pause", m.Pause, l.why);
    ok &= Find(handle, "Mix_Resume", m.Resume, l.why);
    ok &= Find(handle, "Mix_Volume", m.Volume, l.why);
    // Never closed: chunks and the mixer's callback live as long as the process may play.
    l.ok = ok;
    return l;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& why) {
    static const Loaded loaded = LoadOnce();  // thread-safe: later callers wait for the first
    why = loaded.why;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace Platform::Sdl
