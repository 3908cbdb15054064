// The SDL2_mixer voices and clips behind the shared audio bookkeeping.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Math.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Log.h"
#include "platform/sdl/MixerLibrary.h"
#include "platform/sdl/SdlSubsystems.h"

namespace Platform {

namespace {
// Clamping first matters: the mixer takes a negative volume as a query and changes nothing. Adding
// 0.5 rounds to nearest, so 0.7 of 128 is 89.6 and gives 90.
int MixerVolume(float v) {
    return static_cast<int>(Mathf::Clamp01(v) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    std::string why;
    const Sdl::MixerLibrary* mix = Sdl::MixerLibrary::Load(why);
    if (!mix) {
        Log::Warning("audio: no mixer (" + why + ")");
        return nullptr;
    }
    // May run on a worker thread while the window opens: the whole opening reads hints.
    std::lock_guard lock(Sdl::SubsystemLock());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no audio driver (") + SDL_GetError() + ")");
        return nullptr;
    }
    if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("audio: cannot open the audio device (") + Mix_GetError() + ")");
        // Stopped at exit: stopping the driver now would wait for its device watch.
        Sdl::StopAtExit(SDL_INIT_AUDIO);
        return nullptr;
    }
    // From here the object owns the open device and the started subsystem; its destructor gives
    // both back.
    std::unique_ptr<SdlAudio> audio(new SdlAudio(*mix));
    mix->AllocateChannels(audio->VoiceCount());
    // Players own the first channels; sounds are never put on them.
    mix->ReserveChannels(Audio::kMaxPlayers);
    Log::Info(std::string("audio: playing on driver ") +
              (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
    return audio;
}

// ReleaseAll runs here, while the mixer is open and virtual calls still reach this class's
// overrides; from the base destructor they would not.
SdlAudio::~SdlAudio() {
    ReleaseAll();
    mix.CloseAudio();
    std::lock_guard lock(Sdl::SubsystemLock());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::LoadClip(const std::string& path, Clip& out) {
    std::optional<std::string> bytes =
        FileReader::ReadOrWarn(path, EFileKind::Sound, "it stays silent");
    if (!bytes) return false;
    // The stream only borrows `bytes`, which outlives the call; the final 1 has the mixer close
    // the stream, on failure too.
    Mix_Chunk* chunk =
        mix.LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!chunk) {
        Log::Warning("audio: cannot read " + path + " (" + Mix_GetError() + ")");
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    mix.QuerySpec(&frequency, &format, &channels);
    // Loading converts a clip to the device's format, so length follows from the opened spec:
    // 44100 Hz, stereo, 16 bits is 176400 bytes a second, and a 352800-byte chunk lasts 2 seconds.
    // A failed query leaves zeros, hence the test below.
    double rate = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    out.data = chunk;
    out.seconds = rate > 0 ? static_cast<float>(chunk->alen / rate) : 0;
    return true;
}

void SdlAudio::FreeClip(Clip& clip) {
    if (clip.data) mix.FreeChunk(static_cast<Mix_Chunk*>(clip.data));
    clip.data = nullptr;
}

int SdlAudio::PlayVoice(int voice, const Clip& clip, bool loop) {
    // The loop count is of extra repeats: 0 plays once, -1 repeats until halted. The last -1 sets
    // no time limit.
    int used = mix.PlayChannelTimed(voice, static_cast<Mix_Chunk*>(clip.data), loop ? -1 : 0, -1);
    if (used < 0) Log::Debug(std::string("audio: mixer refused a play (") + Mix_GetError() + ")");
    return used;
}

bool SdlAudio::VoicePlaying(int voice) const {
    // The mixer reads -1 as a question about all channels, so without the test an unassigned voice
    // would seem to play whenever anything does.
    return voice >= 0 && mix.Playing(voice);
}

void SdlAudio::HaltVoice(int voice) {
    // Here -1 would halt every channel, so `voice` must be a real one; pausing, resuming and
    // volume follow the same rule.
    mix.HaltChannel(voice);
}

void SdlAudio::PauseVoice(int voice) {
    mix.Pause(voice);
}

void SdlAudio::ResumeVoice(int voice) {
    mix.Resume(voice);
}

void SdlAudio::SetVoiceVolume(int voice, float volume) {
    mix.Volume(voice, MixerVolume(volume));
}

}  // namespace Platform
