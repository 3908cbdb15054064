// The audio service game code uses: sound groups and music playlists by name, from the asset
// folder. A sound group is sounds/NAME.wav with optional variants NAME_2.wav, NAME_3.wav, ...;
// each play picks one, and several instances may sound at once. A playlist is
// music/PLAYLIST/*.wav in name order, looped, played on a named playlist player.
// cmd/ installs the backend: SDL_mixer on an audio device, else the silent tracker, which plays
// nothing audible but tracks what plays and for how long, so the game and its tests run the same.
// The engine moves playback on at the end of every frame (Update).
#pragma once

#include <string>

#include "platform/Service.h"

namespace Platform {

// Device: sounds reach an audio driver (a real device, or SDL's "dummy" driver in CI).
// Silent: the tracker runs on the files' lengths and nothing is heard.
// Closed: no backend is installed.
enum class EAudioMode { Closed = 0, Device = 1, Silent = 2 };

// Names are plain file names ([A-Za-z0-9_-], at most 64 characters); a backend refuses any
// other name with a log line, so a name can never reach outside the sound folders.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual EAudioMode Mode() const = 0;

    // Starts one instance of the sound group at `volume` (0-1, times SoundVolume()). False when
    // the group has no readable file (logged once per name) or every channel is busy.
    virtual bool PlaySound(const std::string& name, float volume) = 0;
    // Stops every instance of that sound that is playing.
    virtual void StopSound(const std::string& name) = 0;
    virtual void StopAllSounds() = 0;
    // How many instances of the sound are playing; how many were started since the backend
    // was made.
    virtual int PlayingCount(const std::string& name) = 0;
    virtual int PlayCount(const std::string& name) const = 0;

    // Sources: one instance of a sound group on a handle of its own, once or looping, whose
    // volume can change while it plays (0 silences it and it plays on) and which can be stopped
    // alone. PlaySource gives the handle (> 0), or 0 when the sound cannot start (no readable
    // file, every channel busy). A looping source plays until stopped.
    virtual int PlaySource(const std::string& name, bool loop, float volume) = 0;
    virtual bool SourcePlaying(int source) = 0;
    virtual void SetSourceVolume(int source, float volume) = 0;
    virtual void StopSource(int source) = 0;

    // Starts the playlist from its first track on that player. A player already playing (or
    // paused on) that playlist keeps its place and plays on; this is not a new start. False
    // (logged) when the playlist has no readable track or the player cannot be made.
    virtual bool PlayPlaylist(const std::string& playlist, const std::string& player) = 0;
    // Pauses every player on that playlist / every player.
    virtual void PausePlaylist(const std::string& playlist) = 0;
    virtual void PauseAllMusic() = 0;
    // Resumes every paused player where it stopped.
    virtual void ResumeMusic() = 0;
    // Stops a player / every player; a stopped player has no playlist.
    virtual void StopMusic(const std::string& player) = 0;
    virtual void StopAllMusic() = 0;
    // The player's playlist ("" when stopped or unknown), whether it is audible (started and not
    // paused), whether it is paused, and the file name of its current track.
    virtual std::string CurrentPlaylist(const std::string& player) const = 0;
    virtual bool IsMusicPlaying(const std::string& player) const = 0;
    virtual bool IsMusicPaused(const std::string& player) const = 0;
    virtual std::string CurrentTrack(const std::string& player) const = 0;
    // How many times the playlist was started from its first track (the loop back to the first
    // track does not count).
    virtual int PlaylistStartCount(const std::string& playlist) const = 0;

    // Volumes, 0-1 (clamped): one for every sound, one per player.
    virtual void SetSoundVolume(float volume) = 0;
    virtual float SoundVolume() const = 0;
    virtual void SetMusicVolume(float volume, const std::string& player) = 0;
    virtual float MusicVolume(const std::string& player) const = 0;

    // Moves playback on by one frame of `unscaledDt` seconds: forgets sounds that ended and
    // moves players to their next track.
    virtual void Update(float unscaledDt) = 0;
};

// Without a backend nothing plays: every play is refused.
class NullAudioBackend : public IAudioBackend {
public:
    EAudioMode Mode() const override { return EAudioMode::Closed; }
    bool PlaySound(const std::string&, float) override {
        _notice.Say();
        return false;
    }
    void StopSound(const std::string&) override {}
    void StopAllSounds() override {}
    int PlayingCount(const std::string&) override { return 0; }
    int PlayCount(const std::string&) const override { return 0; }
    int PlaySource(const std::string&, bool, float) override {
        _notice.Say();
        return 0;
    }
    bool SourcePlaying(int) override { return false; }
    void SetSourceVolume(int, float) override {}
    void StopSource(int) override {}
    bool PlayPlaylist(const std::string&, const std::string&) override {
        _notice.Say();
        return false;
    }
    void PausePlaylist(const std::string&) override {}
    void PauseAllMusic() override {}
    void ResumeMusic() override {}
    void StopMusic(const std::string&) override {}
    void StopAllMusic() override {}
    std::string CurrentPlaylist(const std::string&) const override { return {}; }
    bool IsMusicPlaying(const std::string&) const override { return false; }
    bool IsMusicPaused(const std::string&) const override { return false; }
    std::string CurrentTrack(const std::string&) const override { return {}; }
    int PlaylistStartCount(const std::string&) const override { return 0; }
    void SetSoundVolume(float) override {}
    float SoundVolume() const override { return 1; }
    void SetMusicVolume(float, const std::string&) override {}
    float MusicVolume(const std::string&) const override { return 1; }
    void Update(float) override {}

private:
    NullNotice _notice{"audio: no backend installed; nothing plays"};
};

// The calls game code makes; each goes to the installed backend.
class Audio : public ServiceSlot<IAudioBackend, NullAudioBackend> {
public:
    // The player that PlayPlaylist uses unless told otherwise. Other players are made on first
    // use by name, up to kMaxPlayers, and play side by side.
    static constexpr const char* kDefaultPlayer = "Default";
    static constexpr int kMaxPlayers = 8;

    static EAudioMode Mode() { return Backend().Mode(); }
    static bool PlaySound(const std::string& name, float volume = 1.0f) {
        return Backend().PlaySound(name, volume);
    }
    static void StopSound(const std::string& name) { Backend().StopSound(name); }
    static void StopAllSounds() { Backend().StopAllSounds(); }
    static bool IsPlaying(const std::string& name) { return Backend().PlayingCount(name) > 0; }
    static int PlayingCount(const std::string& name) { return Backend().PlayingCount(name); }
    static int PlayCount(const std::string& name) { return Backend().PlayCount(name); }
    static int PlaySource(const std::string& name, bool loop, float volume = 1.0f) {
        return Backend().PlaySource(name, loop, volume);
    }
    static bool SourcePlaying(int source) { return Backend().SourcePlaying(source); }
    static void SetSourceVolume(int source, float volume) {
        Backend().SetSourceVolume(source, volume);
    }
    static void StopSource(int source) { Backend().StopSource(source); }
    static bool PlayPlaylist(const std::string& playlist,
                             const std::string& player = kDefaultPlayer) {
        return Backend().PlayPlaylist(playlist, player);
    }
    static void PausePlaylist(const std::string& playlist) { Backend().PausePlaylist(playlist); }
    static void PauseAllMusic() { Backend().PauseAllMusic(); }
    static void ResumeMusic() { Backend().ResumeMusic(); }
    static void StopMusic(const std::string& player = kDefaultPlayer) {
        Backend().StopMusic(player);
    }
    static void StopAllMusic() { Backend().StopAllMusic(); }
    static std::string CurrentPlaylist(const std::string& player = kDefaultPlayer) {
        return Backend().CurrentPlaylist(player);
    }
    static bool IsMusicPlaying(const std::string& player = kDefaultPlayer) {
        return Backend().IsMusicPlaying(player);
    }
    static bool IsMusicPaused(const std::string& player = kDefaultPlayer) {
        return Backend().IsMusicPaused(player);
    }
    static std::string CurrentTrack(const std::string& player = kDefaultPlayer) {
        return Backend().CurrentTrack(player);
    }
    static int PlaylistStartCount(const std::string& playlist) {
        return Backend().PlaylistStartCount(playlist);
    }
    static void SetSoundVolume(float volume) { Backend().SetSoundVolume(volume); }
    static float SoundVolume() { return Backend().SoundVolume(); }
    static void SetMusicVolume(float volume, const std::string& player = kDefaultPlayer) {
        Backend().SetMusicVolume(volume, player);
    }
    static float MusicVolume(const std::string& player = kDefaultPlayer) {
        return Backend().MusicVolume(player);
    }
    // Called by the engine at the end of every frame; callable by hand where no engine runs.
    static void Update(float unscaledDt) { Backend().Update(unscaledDt); }
};

}  // namespace Platform
