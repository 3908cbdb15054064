// The audio backend on SDL2_mixer. Sounds and playlist tracks are decoded whole into mixer
// chunks; each playlist player owns one reserved mixer channel, so players play side by side,
// and sound instances share the other channels.
#pragma once

#include <memory>

#include "platform/engine/AudioTracker.h"

namespace Platform::Sdl {
struct MixerLibrary;
}

namespace Platform {

class SdlAudio : public AudioTracker {
public:
    static constexpr int kSoundChannels = 24;

    // Loads SDL2_mixer (MixerLibrary) and opens the audio driver and the mixer; null (with a log
    // line) when any of them will not.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

protected:
    bool LoadClip(const std::string& path, Clip& out) override;
    void FreeClip(Clip& clip) override;
    bool HasDevice() const override { return true; }
    int VoiceCount() const override { return Audio::kMaxPlayers + kSoundChannels; }
    int PlayVoice(int voice, const Clip& clip, bool loop) override;
    bool VoicePlaying(int voice) const override;
    void HaltVoice(int voice) override;
    void PauseVoice(int voice) override;
    void ResumeVoice(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;

private:
    explicit SdlAudio(const Sdl::MixerLibrary& library) : mix(library) {}
    const Sdl::MixerLibrary& mix;
};

}  // namespace Platform
