// The bookkeeping every audio backend shares: which sound instances play, the playlist players
// with their tracks, play counts and volumes, and the files behind the names. A backend supplies
// the clips and, when it has a device, the voices (mixer channels) they play on; without a device
// the tracker runs on the clips' lengths, so instances end and tracks advance as they would.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace Platform {

class AudioTracker : public IAudioBackend {
public:
    EAudioMode Mode() const override {
        return HasDevice() ? EAudioMode::Device : EAudioMode::Silent;
    }
    bool PlaySound(const std::string& name, float volume) override;
    void StopSound(const std::string& name) override;
    void StopAllSounds() override;
    int PlayingCount(const std::string& name) override;
    int PlayCount(const std::string& name) const override;
    int PlaySource(const std::string& name, bool loop, float volume) override;
    bool SourcePlaying(int source) override;
    void SetSourceVolume(int source, float volume) override;
    void StopSource(int source) override;

    bool PlayPlaylist(const std::string& playlist, const std::string& player) override;
    void PausePlaylist(const std::string& playlist) override;
    void PauseAllMusic() override;
    void ResumeMusic() override;
    void StopMusic(const std::string& player) override;
    void StopAllMusic() override;
    std::string CurrentPlaylist(const std::string& player) const override;
    bool IsMusicPlaying(const std::string& player) const override;
    bool IsMusicPaused(const std::string& player) const override;
    std::string CurrentTrack(const std::string& player) const override;
    int PlaylistStartCount(const std::string& playlist) const override;

    void SetSoundVolume(float volume) override;
    float SoundVolume() const override { return _soundVolume; }
    void SetMusicVolume(float volume, const std::string& player) override;
    float MusicVolume(const std::string& player) const override;

    void Update(float unscaledDt) override;

protected:
    // One file: its name, the backend's decoded data (none when silent) and its length.
    struct Clip {
        std::string file;
        void* data = nullptr;
        float seconds = 0;
    };

    // Reads a file as a clip; false when it cannot be read (the backend logs why, with the
    // path and "cannot read").
    virtual bool LoadClip(const std::string& path, Clip& out) = 0;
    virtual void FreeClip(Clip& clip) {}

    // The device's voices. Without a device none is called. Voices 0 .. Audio::kMaxPlayers-1
    // belong to the players; sounds play on the others.
    virtual bool HasDevice() const = 0;
    virtual int VoiceCount() const { return 0; }
    // Starts the clip on that voice (-1: any free sound voice), looping until halted when asked;
    // the voice used, or -1.
    virtual int PlayVoice(int voice, const Clip& clip, bool loop) { return -1; }
    virtual bool VoicePlaying(int voice) const { return false; }
    virtual void HaltVoice(int voice) {}
    virtual void PauseVoice(int voice) {}
    virtual void ResumeVoice(int voice) {}
    virtual void SetVoiceVolume(int voice, float volume) {}

    // Stops everything and frees every clip; a backend with a device calls it before closing
    // the device (the base destructor can no longer reach the backend's FreeClip).
    void ReleaseAll();

private:
    using ClipList = std::vector<Clip>;
    struct SoundInstance {
        std::string name;
        int voice = -1;       // device only
        unsigned serial = 0;  // device only: matches the voice's owner while it plays
        float remaining = 0;  // silent only (a looping source: forever)
        int source = 0;       // its source handle, or 0 for a plain sound
        float volume = 1;
    };
    enum class EPlayerState { Stopped = 0, Playing = 1, Paused = 2 };
    struct Player {
        int voice = 0;
        std::string playlist;
        std::shared_ptr<ClipList> tracks;
        size_t track = 0;
        EPlayerState state = EPlayerState::Stopped;
        float remaining = 0;  // silent only
        float volume = 1;
    };

    static bool ValidName(const std::string& name, const char* what);
    // The variants of a sound group, loaded on first use; empty when it has none.
    const ClipList& SoundGroup(const std::string& name);
    std::shared_ptr<ClipList> PlaylistTracks(const std::string& playlist);
    Player* FindPlayer(const std::string& name);
    const Player* FindPlayer(const std::string& name) const;
    Player* MakePlayer(const std::string& name);
    void StartTrack(Player& player);
    void Halt(Player& player);
    // Drops sound instances that have ended.
    void PruneSounds();
    bool SoundLive(const SoundInstance& instance) const;
    // Starts one instance of the sound group; false when it cannot.
    bool StartInstance(const std::string& name, bool loop, float volume, SoundInstance& out);
    SoundInstance* FindSource(int source);

    std::map<std::string, ClipList> _sounds;
    std::map<std::string, std::shared_ptr<ClipList>> _playlists;
    std::map<std::string, int> _playCounts;
    std::map<std::string, int> _playlistStarts;
    std::vector<SoundInstance> _instances;
    std::map<int, unsigned> _voiceOwner;
    unsigned _nextSerial = 1;
    int _nextSource = 1;
    std::map<std::string, Player> _players;
    float _soundVolume = 1;
};

}  // namespace Platform
