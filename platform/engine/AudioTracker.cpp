// The shared audio bookkeeping. With a device, a sound instance lives while its voice still plays
// it (a voice reused by a later sound belongs to that sound: the owner serial tells them apart);
// without one, while its remaining length lasts.
#include "platform/engine/AudioTracker.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/Math.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Platform {

namespace {
// Caps the files probed for one sound group, so the last name tried ends in "_32.wav".
constexpr int kMaxVariants = 32;
constexpr size_t kMaxNameLength = 64;
}  // namespace

// The name becomes part of a file path, so only ASCII letters, digits, '_' and '-' pass:
// separators and dots are refused, as are empty names and those over the length limit. The word in
// what only serves the log line.
bool AudioTracker::ValidName(const std::string& name, const char* what) {
    bool ok = !name.empty() && name.size() <= kMaxNameLength &&
              std::all_of(name.begin(), name.end(), [](char c) {
                  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '_' || c == '-';
              });
    if (!ok) Log::Warning(std::string("audio: refused the ") + what + " name \"" + name + "\"");
    return ok;
}

void AudioTracker::ReleaseAll() {
    // Voices are halted before any clip is freed, since a playing voice may still be using its
    // clip. Play counts, volumes and the serial and source counters are left as they are, so a
    // source handle from before does not match a later sound.
    if (HasDevice())
        for (int voice = 0; voice < VoiceCount(); ++voice) HaltVoice(voice);
    _instances.clear();
    _players.clear();
    _voiceOwner.clear();
    auto free = [this](ClipList& clips) {
        for (Clip& clip : clips) FreeClip(clip);
        clips.clear();
    };
    for (auto& [name, clips] : _sounds) free(clips);
    for (auto& [name, clips] : _playlists) free(*clips);
    _sounds.clear();
    _playlists.clear();
}

// Finds the group in the cache or loads it from disk. The returned reference stays valid while
// other groups are added, because map entries do not move; ReleaseAll ends it.
const AudioTracker::ClipList& AudioTracker::SoundGroup(const std::string& name) {
    auto it = _sounds.find(name);
    if (it != _sounds.end()) return it->second;
    ClipList clips;
    for (int variant = 1; variant <= kMaxVariants; ++variant) {
        // Variant 1 has no suffix: "step" gives step.wav, then step_2.wav, step_3.wav and so on.
        std::string file =
            variant == 1 ? name + ".wav" : name + "_" + std::to_string(variant) + ".wav";
        std::string path = Files::AssetPath("sounds/" + file);
        Clip clip;
        clip.file = file;
        // The first missing or unreadable file ends the group, so numbering must have no gaps:
        // with step_2.wav absent, step_3.wav is not looked for.
        if (!Files::Exists(path) || !LoadClip(path, clip)) break;
        clips.push_back(clip);
    }
    if (clips.empty()) Log::Warning("audio: no sound sounds/" + name + ".wav; it plays nothing");
    // An empty group is cached too, so a missing sound probes the disk and warns once rather than
    // on every play.
    return _sounds.emplace(name, std::move(clips)).first->second;
}

// The list is shared between the cache and the players using it, so two players on one playlist
// use the same clips while each keeps its own track position.
std::shared_ptr<AudioTracker::ClipList> AudioTracker::PlaylistTracks(const std::string& playlist) {
    auto it = _playlists.find(playlist);
    if (it != _playlists.end()) return it->second;
    auto tracks = std::make_shared<ClipList>();
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    std::filesystem::path folder = Files::AssetPath("music/" + playlist);
    // With the error code passed in, a missing folder gives an empty loop instead of an exception,
    // and the playlist ends up empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".wav" && entry.is_regular_file(ec)) files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting fixes the play order. Names compare as text:
    // "10.wav" comes before "2.wav", and "02.wav" before "10.wav".
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    for (const auto& file : files) {
        Clip clip;
        clip.file = file.filename().string();
        // Unlike a sound group, an unreadable track is skipped and the rest still load.
        if (LoadClip(file.string(), clip)) tracks->push_back(clip);
    }
    if (tracks->empty())
        Log::Warning("audio: playlist music/" + playlist +
                     " has no readable track; it plays nothing");
    _playlists.emplace(playlist, tracks);
    return tracks;
}

bool AudioTracker::SoundLive(const SoundInstance& instance) const {
    if (HasDevice()) {
        // Suppose an instance with serial 7 ends on voice 5 and a new sound takes that voice with
        // serial 8. The voice is playing again, but 7 no longer matches its owner, so the old
        // instance counts as ended.
        auto owner = _voiceOwner.find(instance.voice);
        return owner != _voiceOwner.end() && owner->second == instance.serial &&
               VoicePlaying(instance.voice);
    }
    return instance.remaining > 0;
}

void AudioTracker::PruneSounds() {
    std::erase_if(_instances, [this](const SoundInstance& i) { return !SoundLive(i); });
}

// Common start for PlaySound and PlaySource: it fills the instance, and the caller appends it to
// the list. On false nothing was started or counted.
bool AudioTracker::StartInstance(const std::string& name, bool loop, float volume,
                                 SoundInstance& instance) {
    if (!ValidName(name, "sound")) return false;
    const ClipList& clips = SoundGroup(name);
    if (clips.empty()) return false;
    const Clip& clip = clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
    instance = SoundInstance{name};
    instance.volume = Mathf::Clamp01(volume);
    if (HasDevice()) {
        // Passing -1 leaves the choice of voice to PlayVoice, so the volume can only be set
        // afterwards, once the voice is known.
        int voice = PlayVoice(-1, clip, loop);
        if (voice < 0) {
            Log::Debug("audio: no free channel for " + name);
            return false;
        }
        // The instance keeps its own volume without the master factor: 0.5 under a sound volume of
        // 0.8 is heard at 0.4, while 0.5 is stored.
        SetVoiceVolume(voice, instance.volume * _soundVolume);
        instance.voice = voice;
        instance.serial = _nextSerial++;
        _voiceOwner[voice] = instance.serial;
    } else {
        // Subtracting frame time from infinity leaves infinity, so a silent loop lasts until it is
        // stopped.
        instance.remaining = loop ? std::numeric_limits<float>::infinity() : clip.seconds;
    }
    // Clears ended instances at each start, including one whose voice was just taken over. The new
    // instance is not in the list yet.
    PruneSounds();
    ++_playCounts[name];
    return true;
}

bool AudioTracker::PlaySound(const std::string& name, float volume) {
    SoundInstance instance;
    if (!StartInstance(name, false, volume, instance)) return false;
    _instances.push_back(instance);
    return true;
}

int AudioTracker::PlaySource(const std::string& name, bool loop, float volume) {
    SoundInstance instance;
    if (!StartInstance(name, loop, volume, instance)) return 0;
    instance.source = _nextSource++;
    _instances.push_back(instance);
    return instance.source;
}

// The pointer refers into the instance list, so it holds only until that list next changes.
// Handles of zero or less match nothing, as PlaySource returns 0 for a refused sound.
AudioTracker::SoundInstance* AudioTracker::FindSource(int source) {
    if (source <= 0) return nullptr;
    PruneSounds();
    for (SoundInstance& i : _instances)
        if (i.source == source) return &i;
    return nullptr;
}

bool AudioTracker::SourcePlaying(int source) {
    return FindSource(source) != nullptr;
}

void AudioTracker::SetSourceVolume(int source, float volume) {
    SoundInstance* i = FindSource(source);
    if (!i) return;
    i->volume = Mathf::Clamp01(volume);
    if (HasDevice()) SetVoiceVolume(i->voice, i->volume * _soundVolume);
}

void AudioTracker::StopSource(int source) {
    std::erase_if(_instances, [&](const SoundInstance& i) {
        if (source <= 0 || i.source != source) return false;
        // The liveness check keeps a stale instance from halting a voice that now belongs to a
        // later sound.
        if (HasDevice() && SoundLive(i)) HaltVoice(i.voice);
        return true;
    });
}

void AudioTracker::StopSound(const std::string& name) {
    std::erase_if(_instances, [&](const SoundInstance& i) {
        if (i.name != name) return false;
        if (HasDevice() && SoundLive(i)) HaltVoice(i.voice);
        return true;
    });
}

void AudioTracker::StopAllSounds() {
    for (const SoundInstance& i : _instances)
        if (HasDevice() && SoundLive(i)) HaltVoice(i.voice);
    _instances.clear();
}

int AudioTracker::PlayingCount(const std::string& name) {
    PruneSounds();
    return static_cast<int>(std::count_if(_instances.begin(), _instances.end(),
                                          [&](const SoundInstance& i) { return i.name == name; }));
}

int AudioTracker::PlayCount(const std::string& name) const {
    auto it = _playCounts.find(name);
    return it == _playCounts.end() ? 0 : it->second;
}

AudioTracker::Player* AudioTracker::FindPlayer(const std::string& name) {
    auto it = _players.find(name);
    return it == _players.end() ? nullptr : &it->second;
}

const AudioTracker::Player* AudioTracker::FindPlayer(const std::string& name) const {
    auto it = _players.find(name);
    return it == _players.end() ? nullptr : &it->second;
}

AudioTracker::Player* AudioTracker::MakePlayer(const std::string& name) {
    if (Player* player = FindPlayer(name)) return player;
    if (static_cast<int>(_players.size()) >= Audio::kMaxPlayers) {
        Log::Error("audio: no room for the playlist player \"" + name + "\"");
        return nullptr;
    }
    Player player;
    // Players are not removed one by one, only all together in ReleaseAll, so the current count is
    // the next unused voice: the first player gets 0, the second 1.
    player.voice = static_cast<int>(_players.size());
    return &_players.emplace(name, std::move(player)).first->second;
}

void AudioTracker::StartTrack(Player& player) {
    const Clip& clip = (*player.tracks)[player.track];
    if (HasDevice()) {
        SetVoiceVolume(player.voice, player.volume);
        if (PlayVoice(player.voice, clip, false) < 0) {
            // Stopped rather than retried every frame.
            Log::Warning("audio: cannot play " + clip.file + "; the player stops");
            Halt(player);
        }
    } else {
        player.remaining = clip.seconds;
    }
}

// Returns the player to its idle state but keeps its voice and volume, so the next playlist starts
// at the level already set.
void AudioTracker::Halt(Player& player) {
    if (HasDevice() && player.state != EPlayerState::Stopped) HaltVoice(player.voice);
    player.state = EPlayerState::Stopped;
    player.playlist.clear();
    player.tracks.reset();
    player.track = 0;
    player.remaining = 0;
}

bool AudioTracker::PlayPlaylist(const std::string& playlist, const std::string& playerName) {
    if (!ValidName(playlist, "playlist")) return false;
    std::shared_ptr<ClipList> tracks = PlaylistTracks(playlist);
    if (tracks->empty()) return false;
    Player* player = MakePlayer(playerName);
    if (!player) return false;
    // Asking again for the playlist a player already has does not restart it: a paused one resumes
    // at its place, a playing one carries on, and the start count stays the same.
    if (player->state != EPlayerState::Stopped && player->playlist == playlist) {
        if (player->state == EPlayerState::Paused) {
            player->state = EPlayerState::Playing;
            if (HasDevice()) ResumeVoice(player->voice);
        }
        return true;
    }
    Halt(*player);
    player->playlist = playlist;
    player->tracks = tracks;
    // The state is set before StartTrack because a failed start calls Halt, which puts it back to
    // Stopped; the check below relies on that.
    player->state = EPlayerState::Playing;
    StartTrack(*player);
    if (player->state != EPlayerState::Playing) return false;
    ++_playlistStarts[playlist];
    return true;
}

void AudioTracker::PausePlaylist(const std::string& playlist) {
    for (auto& [name, player] : _players) {
        if (player.state != EPlayerState::Playing || player.playlist != playlist) continue;
        player.state = EPlayerState::Paused;
        if (HasDevice()) PauseVoice(player.voice);
    }
}

void AudioTracker::PauseAllMusic() {
    for (auto& [name, player] : _players) {
        if (player.state != EPlayerState::Playing) continue;
        // Without a device the state alone is enough: Update skips paused players, so their
        // remaining time stands still.
        player.state = EPlayerState::Paused;
        if (HasDevice()) PauseVoice(player.voice);
    }
}

void AudioTracker::ResumeMusic() {
    for (auto& [name, player] : _players) {
        if (player.state != EPlayerState::Paused) continue;
        player.state = EPlayerState::Playing;
        if (HasDevice()) ResumeVoice(player.voice);
    }
}

void AudioTracker::StopMusic(const std::string& playerName) {
    if (Player* player = FindPlayer(playerName)) Halt(*player);
}

void AudioTracker::StopAllMusic() {
    for (auto& [name, player] : _players) Halt(player);
}

std::string AudioTracker::CurrentPlaylist(const std::string& playerName) const {
    const Player* player = FindPlayer(playerName);
    return player ? player->playlist : std::string();
}

bool AudioTracker::IsMusicPlaying(const std::string& playerName) const {
    const Player* player = FindPlayer(playerName);
    return player && player->state == EPlayerState::Playing;
}

bool AudioTracker::IsMusicPaused(const std::string& playerName) const {
    const Player* player = FindPlayer(playerName);
    return player && player->state == EPlayerState::Paused;
}

std::string AudioTracker::CurrentTrack(const std::string& playerName) const {
    const Player* player = FindPlayer(playerName);
    if (!player || player->state == EPlayerState::Stopped || !player->tracks) return {};
    return (*player->tracks)[player->track].file;
}

int AudioTracker::PlaylistStartCount(const std::string& playlist) const {
    auto it = _playlistStarts.find(playlist);
    return it == _playlistStarts.end() ? 0 : it->second;
}

void AudioTracker::SetSoundVolume(float volume) {
    // Applies to sounds started from now on; those playing keep their level.
    _soundVolume = Mathf::Clamp01(volume);
}

void AudioTracker::SetMusicVolume(float volume, const std::string& playerName) {
    // Creates the player when it does not exist yet, so a volume set before the first playlist is
    // kept for it. This takes up one of the limited player slots.
    Player* player = MakePlayer(playerName);
    if (!player) return;
    player->volume = Mathf::Clamp01(volume);
    if (HasDevice()) SetVoiceVolume(player->voice, player->volume);
}

float AudioTracker::MusicVolume(const std::string& playerName) const {
    const Player* player = FindPlayer(playerName);
    return player ? player->volume : 1.0f;
}

void AudioTracker::Update(float unscaledDt) {
    if (!HasDevice())
        for (SoundInstance& i : _instances) i.remaining -= unscaledDt;
    PruneSounds();
    for (auto& [name, player] : _players) {
        if (player.state != EPlayerState::Playing || !player.tracks) continue;
        size_t count = player.tracks->size();
        if (HasDevice()) {
            // A playing player with a quiet voice has finished its track. The index wraps, so the
            // playlist repeats, and a single track follows itself: (0 + 1) % 1 is 0.
            if (VoicePlaying(player.voice)) continue;
            player.track = (player.track + 1) % count;
            StartTrack(player);
            continue;
        }
        player.remaining -= unscaledDt;
        // A frame may cover several short tracks; a list of empty tracks must not spin.
        for (size_t step = 0; player.remaining <= 0 && step < count; ++step) {
            player.track = (player.track + 1) % count;
            // Adding the length, rather than assigning it, carries the overshoot forward. With 0.1
            // s left and a 0.5 s frame, remaining is -0.4; a 0.3 s track brings it to -0.1, and a
            // 2 s track after that to 1.9, where the loop ends.
            player.remaining += (*player.tracks)[player.track].seconds;
        }
    }
}

}  // namespace Platform
