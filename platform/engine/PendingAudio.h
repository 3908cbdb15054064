// An audio backend still being opened elsewhere (a worker thread), standing in for it until it
// is there. Nothing waits for it until the game asks something of audio: the first call other
// than Update takes the opened backend, waiting for it if need be; Update, called every frame,
// takes it only once it is ready and otherwise has nothing to move on (nothing was asked to
// play). When the opening gives no backend, the fallback's backend is used instead.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Audio.h"

namespace Platform {

class PendingAudio : public IAudioBackend {
public:
    struct Opening {
        // True when Take would not wait.
        std::function<bool()> ready;
        // The opened backend, waiting for it (and telling the opening to go on if it waits to
        // be told); null when none could be opened. Called at most once.
        std::function<std::unique_ptr<IAudioBackend>()> take;
        // Called instead of take when the stand-in goes before it was needed: ends the opening
        // (closing whatever it opened). May be empty.
        std::function<void()> abandon;
    };
    PendingAudio(Opening opening, std::function<std::unique_ptr<IAudioBackend>()> fallback);
    ~PendingAudio() override;
    PendingAudio(const PendingAudio&) = delete;
    PendingAudio& operator=(const PendingAudio&) = delete;

    // Whether the opened backend (or the fallback) has been taken; for tests and logs.
    bool Taken() const { return _backend != nullptr; }

    EAudioMode Mode() const override { return Real().Mode(); }
    bool PlaySound(const std::string& name, float volume) override {
        return Real().PlaySound(name, volume);
    }
    void StopSound(const std::string& name) override { Real().StopSound(name); }
    void StopAllSounds() override { Real().StopAllSounds(); }
    int PlayingCount(const std::string& name) override { return Real().PlayingCount(name); }
    int PlayCount(const std::string& name) const override { return Real().PlayCount(name); }
    int PlaySource(const std::string& name, bool loop, float volume) override {
        return Real().PlaySource(name, loop, volume);
    }
    bool SourcePlaying(int source) override { return Real().SourcePlaying(source); }
    void SetSourceVolume(int source, float volume) override {
        Real().SetSourceVolume(source, volume);
    }
    void StopSource(int source) override { Real().StopSource(source); }
    bool PlayPlaylist(const std::string& playlist, const std::string& player) override {
        return Real().PlayPlaylist(playlist, player);
    }
    void PausePlaylist(const std::string& playlist) override { Real().PausePlaylist(playlist); }
    void PauseAllMusic() override { Real().PauseAllMusic(); }
    void ResumeMusic() override { Real().ResumeMusic(); }
    void StopMusic(const std::string& player) override { Real().StopMusic(player); }
    void StopAllMusic() override { Real().StopAllMusic(); }
    std::string CurrentPlaylist(const std::string& player) const override {
        return Real().CurrentPlaylist(player);
    }
    bool IsMusicPlaying(const std::string& player) const override {
        return Real().IsMusicPlaying(player);
    }
    bool IsMusicPaused(const std::string& player) const override {
        return Real().IsMusicPaused(player);
    }
    std::string CurrentTrack(const std::string& player) const override {
        return Real().CurrentTrack(player);
    }
    int PlaylistStartCount(const std::string& playlist) const override {
        return Real().PlaylistStartCount(playlist);
    }
    void SetSoundVolume(float volume) override { Real().SetSoundVolume(volume); }
    float SoundVolume() const override { return Real().SoundVolume(); }
    void SetMusicVolume(float volume, const std::string& player) override {
        Real().SetMusicVolume(volume, player);
    }
    float MusicVolume(const std::string& player) const override {
        return Real().MusicVolume(player);
    }
    void Update(float unscaledDt) override;

private:
    IAudioBackend& Real() const;

    // Taken lazily by const calls too: what the stand-in answers is the taken backend's.
    mutable Opening _opening;
    mutable std::function<std::unique_ptr<IAudioBackend>()> _fallback;
    mutable std::unique_ptr<IAudioBackend> _backend;
};

}  // namespace Platform
