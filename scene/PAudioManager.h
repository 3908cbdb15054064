// The game's sounds and music, by name, through the platform's audio facility, honouring the
// player's sound and music switches. Holds the names of the game's sounds; playlists are "bg"
// (home screen) and "finish" (the lighting phase).
#pragma once

#include <string>

namespace Game {

class PAudioManager {
public:
    // Sound names; each value equals its name.
    static inline const std::string background1 = "background1";
    static inline const std::string buttonclick = "buttonclick";
    static inline const std::string celebrate_adult = "celebrate_adult";
    static inline const std::string celebrate_kid = "celebrate_kid";
    static inline const std::string itsmybirthday = "itsmybirthday";
    static inline const std::string lightcandle = "lightcandle";
    static inline const std::string objectclick = "objectclick";
    static inline const std::string camera = "camera";
    static inline const std::string popup_hide = "popup_hide";
    static inline const std::string popup_show = "popup_show";
    static inline const std::string fireworks = "fireworks";
    static inline const std::string slider = "slider";
    static inline const std::string hbbd = "hbbd";

    // The playlist last started by PlayMusic(playListName); empty until then and after
    // StopAllMusic.
    static inline std::string currentPlaylist;

    // With sound on, plays the sound once at full volume.
    static void playSound(const std::string& soundName);
    // Stops every playing instance of the sound, whatever the switch.
    static void StopSound(const std::string& soundName);
    // With music on and a playlist other than currentPlaylist: remembers it and starts it on the
    // default player. Asking again for the current one changes nothing.
    static void PlayMusic(const std::string& playListName);
    // With music on, starts the playlist on the named player; currentPlaylist is left alone.
    static void PlayMusic(const std::string& playListName,
                          const std::string& playlistControllerName);
    // With music on, pauses the players on that playlist.
    static void PauseMusic(const std::string& playListName);
    // Pauses all music.
    static void PauseMusic();
    // With music on, resumes the paused music.
    static void ResumeMusic();
    // Stops every playlist and forgets currentPlaylist, so the next PlayMusic starts its list.
    static void StopAllMusic();
};

}  // namespace Game
