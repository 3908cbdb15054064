// The audio facility of platform/Audio.h on SDL2_mixer. Sounds and playlist tracks are decoded
// whole into mixer chunks; each playlist player owns one reserved mixer channel, so players play
// side by side, and sound instances share the other channels. When no driver opens, the same
// bookkeeping runs on track lengths read from the files, and nothing is heard.
#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace Platform {

class SdlAudio {
public:
    static constexpr int kSoundChannels = 24;

    static SdlAudio& Get();
    ~SdlAudio();

    EAudioMode Open(bool tryDevice);
    void Close();
    EAudioMode Mode() const { return _mode; }
    // Opens on first use and follows the running engine's frame loop.
    void EnsureReady();

    bool PlaySound(const std::string& name, float volume);
    void StopSound(const std::string& name);
    void StopAllSounds();
    int PlayingCount(const std::string& name);
    int PlayCount(const std::string& name) const;

    bool PlayPlaylist(const std::string& playlist, const std::string& player);
    void PausePlaylist(const std::string& playlist);
    void PauseAllMusic();
    void ResumeMusic();
    void StopMusic(const std::string& player);
    void StopAllMusic();
    std::string CurrentPlaylist(const std::string& player) const;
    bool IsMusicPlaying(const std::string& player) const;
    bool IsMusicPaused(const std::string& player) const;
    std::string CurrentTrack(const std::string& player) const;
    int PlaylistStartCount(const std::string& playlist) const;

    void SetSoundVolume(float volume);
    float SoundVolume() const { return _soundVolume; }
    void SetMusicVolume(float volume, const std::string& player);
    float MusicVolume(const std::string& player) const;

    void Update(float unscaledDt);

private:
    // One decoded file: the mixer chunk on a device, only the length when silent.
    struct Clip {
        std::string file;
        Mix_Chunk* chunk = nullptr;
        float seconds = 0;
    };
    using ClipList = std::vector<Clip>;
    struct SoundInstance {
        std::string name;
        int channel = -1;     // device only
        unsigned serial = 0;  // device only: matches the channel's owner while it plays
        float remaining = 0;  // silent only
    };
    enum class EPlayerState { Stopped = 0, Playing = 1, Paused = 2 };
    struct Player {
        int channel = 0;
        std::string playlist;
        std::shared_ptr<ClipList> tracks;
        size_t track = 0;
        EPlayerState state = EPlayerState::Stopped;
        float remaining = 0;  // silent only
        float volume = 1;
    };

    SdlAudio() = default;
    static bool ValidName(const std::string& name, const char* what);
    // Loads a file as a clip; false (logged by the caller) when missing or unreadable.
    bool LoadClip(const std::string& path, Clip& out) const;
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
    void FreeClips();
    void AttachToEngine();

    EAudioMode _mode = EAudioMode::Closed;
    bool _sdlAudioInit = false;
    std::map<std::string, ClipList> _sounds;
    std::map<std::string, std::shared_ptr<ClipList>> _playlists;
    std::map<std::string, int> _playCounts;
    std::map<std::string, int> _playlistStarts;
    std::vector<SoundInstance> _instances;
    std::vector<unsigned> _channelOwner;
    unsigned _nextSerial = 1;
    std::map<std::string, Player> _players;
    float _soundVolume = 1;
    std::minstd_rand _random{std::random_device{}()};
};

}  // namespace Platform
