// The audio facility game code uses: sound groups and music playlists by name, from the asset
// folder. A sound group is sounds/NAME.wav with optional variants NAME_2.wav, NAME_3.wav, ...;
// each play picks one, and several instances may sound at once. A playlist is
// music/PLAYLIST/*.wav in name order, looped, played on a named playlist player.
#pragma once

#include <string>

namespace Platform {

// Device: SDL's audio driver is open (a real device, or SDL's "dummy" driver in CI).
// Silent: no driver would open; nothing is heard, but the facility still tracks what plays and
// for how long (on the frame loop's unscaled time), so the game and its tests run the same.
enum class EAudioMode { Closed = 0, Device = 1, Silent = 2 };

class Audio {
public:
    // The player that PlayPlaylist uses unless told otherwise. Other players are made on first
    // use by name, up to kMaxPlayers, and play side by side.
    static constexpr const char* kDefaultPlayer = "Default";
    static constexpr int kMaxPlayers = 8;

    // Opens the audio driver; when it fails, logs one line and runs silent. Every other call
    // opens on first use, so calling this is optional. While an engine runs, the facility
    // follows its frame loop (Update) from then on.
    static EAudioMode Open();
    // Runs silent without trying the driver (tests, muted runs). Closes first if open.
    static void OpenSilent();
    // Stops everything, frees every loaded sound and closes the driver; counters start over.
    static void Close();
    static EAudioMode Mode();

    // Names are plain file names ([A-Za-z0-9_-], at most 64 characters); any other name is
    // refused with a log line, so a name can never reach outside the sound folders.

    // Starts one instance of the sound group at `volume` (0-1, times SoundVolume()). False when
    // the group has no readable file (logged once per name) or every channel is busy.
    static bool PlaySound(const std::string& name, float volume = 1.0f);
    // Stops every instance of that sound that is playing.
    static void StopSound(const std::string& name);
    static void StopAllSounds();
    // Whether some instance of the sound is playing; how many are; how many were started since
    // the facility opened.
    static bool IsPlaying(const std::string& name);
    static int PlayingCount(const std::string& name);
    static int PlayCount(const std::string& name);

    // Starts the playlist from its first track on that player. A player already playing (or
    // paused on) that playlist keeps its place and plays on; this is not a new start. False
    // (logged) when the playlist has no readable track or the player cannot be made.
    static bool PlayPlaylist(const std::string& playlist,
                             const std::string& player = kDefaultPlayer);
    // Pauses every player on that playlist / every player.
    static void PausePlaylist(const std::string& playlist);
    static void PauseAllMusic();
    // Resumes every paused player where it stopped.
    static void ResumeMusic();
    // Stops a player / every player; a stopped player has no playlist.
    static void StopMusic(const std::string& player = kDefaultPlayer);
    static void StopAllMusic();
    // The player's playlist ("" when stopped or unknown), whether it is audible (started and not
    // paused), whether it is paused, and the file name of its current track.
    static std::string CurrentPlaylist(const std::string& player = kDefaultPlayer);
    static bool IsMusicPlaying(const std::string& player = kDefaultPlayer);
    static bool IsMusicPaused(const std::string& player = kDefaultPlayer);
    static std::string CurrentTrack(const std::string& player = kDefaultPlayer);
    // How many times the playlist was started from its first track since the facility opened
    // (the loop back to the first track does not count).
    static int PlaylistStartCount(const std::string& playlist);

    // Volumes, 0-1 (clamped): one for every sound, one per player.
    static void SetSoundVolume(float volume);
    static float SoundVolume();
    static void SetMusicVolume(float volume, const std::string& player = kDefaultPlayer);
    static float MusicVolume(const std::string& player = kDefaultPlayer);

    // Moves playback on by one frame of `unscaledDt` seconds: forgets sounds that ended and moves
    // players to their next track. Attached to the running engine's frame loop by the facility;
    // callable by hand where no engine runs.
    static void Update(float unscaledDt);
};

}  // namespace Platform
