// The game's sound and music front end.
#include "scene/PAudioManager.h"

#include "framework/PDataSettings.h"
#include "platform/Audio.h"
#include "platform/engine/ProcessState.h"

namespace Game {

using PFramework::PDataSettings;
using Platform::Audio;

// Passes names on to Platform::Audio, with the player's switches deciding whether sounds and
// playlists start, pause by name or resume. Stopping, and pausing without a name, ignore the
// switches, so audio can still be silenced after a switch goes off. currentPlaylist is the one
// shared state: the one-argument PlayMusic sets it, and pausing leaves it set.
void PAudioManager::playSound(const std::string& soundName) {
    if (PDataSettings::SoundEnabled()) Audio::PlaySound(soundName, 1.0f);
}

void PAudioManager::StopSound(const std::string& soundName) {
    Audio::StopSound(soundName);
}

void PAudioManager::PlayMusic(const std::string& playListName) {
    // Returning before the assignment keeps a request made with music off from being remembered,
    // so the same name still starts once music is on.
    if (!PDataSettings::MusicEnabled() || playListName == currentPlaylist) return;
    currentPlaylist = playListName;
    // The playlist playing belongs to this game; a later one in the process starts silent.
    Platform::ProcessState::Note([] { currentPlaylist.clear(); });
    Audio::PlayPlaylist(playListName);
}

void PAudioManager::PlayMusic(const std::string& playListName,
                              const std::string& playlistControllerName) {
    if (PDataSettings::MusicEnabled()) Audio::PlayPlaylist(playListName, playlistControllerName);
}

void PAudioManager::PauseMusic(const std::string& playListName) {
    if (PDataSettings::MusicEnabled()) Audio::PausePlaylist(playListName);
}

void PAudioManager::PauseMusic() {
    Audio::PauseAllMusic();
}

void PAudioManager::ResumeMusic() {
    if (PDataSettings::MusicEnabled()) Audio::ResumeMusic();
}

void PAudioManager::StopAllMusic() {
    Audio::StopAllMusic();
    currentPlaylist.clear();
}

}  // namespace Game
