// The audio facility on SDL2_mixer, and the Platform::Audio calls that reach it.
#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Platform {

namespace {

// Bounds the probing in SoundGroup: a sound can have at most the files name.wav, name_2.wav and so
// on up to name_32.wav.
constexpr int kMaxVariants = 32;
constexpr size_t kMaxNameLength = 64;

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// The clamp comes first, so a product of volumes outside 0 to 1 still lands in the mixer's range.
// Adding 0.5 rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.3 gives 38.4 + 0.5, cut to
// 38.
int MixerVolume(float v) {
    return static_cast<int>(Clamp01(v) * MIX_MAX_VOLUME + 0.5f);
}

// Bytes per second of decoded audio in that format.
double BytesPerSecond(int frequency, SDL_AudioFormat format, int channels) {
    // SDL_AUDIO_BITSIZE is in bits per sample, hence the division by 8. 44100 Hz, 16 bits, stereo
    // comes to 44100 * 2 * 2 = 176400.
    return static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

}  // namespace

SdlAudio& SdlAudio::Get() {
    // Never destroyed: at exit SDL may already be shut down, and what is still loaded is freed
    // with the process.
    static SdlAudio* audio = new SdlAudio();
    return *audio;
}

SdlAudio::~SdlAudio() = default;

bool SdlAudio::ValidName(const std::string& name, const char* what) {
    // Accepted names are joined into paths under sounds/ and music/, so neither a dot nor a path
    // separator gets through. An empty name fails as well.
    bool ok = !name.empty() && name.size() <= kMaxNameLength &&
              std::all_of(name.begin(), name.end(), [](char c) {
                  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '_' || c == '-';
              });
    if (!ok) Log::Warning(std::string("audio: refused the ") + what + " name \"" + name + "\"");
    return ok;
}

// Moves from Closed to Device or Silent; a failed device attempt ends in Silent, not in an error.
// While already open, asking for a device changes nothing, even when silent, so a new attempt at
// the device needs a Close first.
EAudioMode SdlAudio::Open(bool tryDevice) {
    if (_mode != EAudioMode::Closed) {
        if (!tryDevice && _mode == EAudioMode::Silent) return _mode;
        if (tryDevice) return _mode;  // already open, on a device or silent after a failure
        // Reached only when silence is asked for while a device is open. Clips loaded for the
        // device go with it, and so do the players and the play counts.
        Close();
    }
    if (tryDevice) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("audio: no audio driver (") + SDL_GetError() +
                         "); running silent");
        } else {
            _sdlAudioInit = true;
            if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
                Log::Warning(std::string("audio: cannot open the audio device (") + Mix_GetError() +
                             "); running silent");
                // Gives back the SDL_InitSubSystem above at once. The flag is cleared with it so
                // that Close does not quit the subsystem a second time.
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                _sdlAudioInit = false;
            } else {
                _mode = EAudioMode::Device;
                int channels = Audio::kMaxPlayers + kSoundChannels;
                Mix_AllocateChannels(channels);
                // Players own the first channels; sounds are never put on them.
                Mix_ReserveChannels(Audio::kMaxPlayers);
                // One slot per mixer channel, indexed by channel number. PlaySound writes the
                // serial of the sound it starts there, and SoundLive compares against it.
                _channelOwner.assign(static_cast<size_t>(channels), 0);
                Log::Info(std::string("audio: playing on driver ") +
                          (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
            }
        }
    }
    // Both device failures fall through to here. They have logged their reason already, so the
    // plain notice is kept for silence that was asked for.
    if (_mode != EAudioMode::Device) {
        _mode = EAudioMode::Silent;
        if (!tryDevice) Log::Info("audio: running silent");
    }
    AttachToEngine();
    return _mode;
}

// The order matters: channels are halted before their chunks are freed, and the chunks are freed
// while the mixer is still open. The mode changes last because the steps before it test it. The
// sound volume survives a Close, but the players and their volumes do not.
void SdlAudio::Close() {
    if (_mode == EAudioMode::Closed) return;
    if (_mode == EAudioMode::Device) Mix_HaltChannel(-1);
    _instances.clear();
    _players.clear();
    FreeClips();
    _playCounts.clear();
    _playlistStarts.clear();
    _channelOwner.clear();
    if (_mode == EAudioMode::Device) Mix_CloseAudio();
    if (_sdlAudioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _sdlAudioInit = false;
    _mode = EAudioMode::Closed;
}

// Clips loaded in silent mode are only measured and get no chunk, hence the test before freeing.
// Playlists are emptied through their shared pointer, so a player still holding one would index an
// empty list; Close therefore drops the players first.
void SdlAudio::FreeClips() {
    auto free = [](ClipList& clips) {
        for (Clip& clip : clips)
            if (clip.chunk) Mix_FreeChunk(clip.chunk);
        clips.clear();
    };
    for (auto& [name, clips] : _sounds) free(clips);
    for (auto& [name, clips] : _playlists) free(*clips);
    _sounds.clear();
    _playlists.clear();
}

// Runs before each sound or playlist start, so the first play opens the device if nobody called
// Open. Attaching again matters because Open may have run before there was an engine to hook into.
void SdlAudio::EnsureReady() {
    if (_mode == EAudioMode::Closed) Open(true);
    AttachToEngine();
}

void SdlAudio::AttachToEngine() {
    Engine* engine = Engine::TryCurrent();
    // Only the address is used, as the identity of the hook; the value means nothing. Without a
    // current engine no hook is added, and time advances only through direct calls to Update.
    static const int key = 0;
    if (engine)
        engine->AddPhaseHookOnce(&key, EFramePhase::EndOfFrame, [](float, float unscaledDt) {
            SdlAudio::Get().Update(unscaledDt);
        });
}

// Fills in the file name and length, plus a playable chunk in device mode. A missing file fails
// without a log line, because SoundGroup finds the end of a variant series by running into one;
// other failures are logged here.
bool SdlAudio::LoadClip(const std::string& path, Clip& out) const {
    out.file = std::filesystem::path(path).filename().string();
    FileRead read = FileReader::Read(path, EFileKind::Sound);
    if (!read) {
        if (read.refusal != EFileRefusal::Missing)
            Log::Warning(FileReader::Describe(read, path, EFileKind::Sound, "it stays silent"));
        return false;
    }
    // SDL_RWFromConstMem does not copy the bytes, so `read` must outlive the load. The 1 passed to
    // either loader makes it close the stream, also on failure.
    auto memory = [&read] {
        return SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size()));
    };
    if (_mode == EAudioMode::Device) {
        out.chunk = Mix_LoadWAV_RW(memory(), 1);
        if (!out.chunk) {
            Log::Warning("audio: cannot read " + path + " (" + Mix_GetError() + ")");
            return false;
        }
        // The mixer has converted the chunk to its own output format, so the length must be worked
        // out from that format and not from the file's. At 44100 Hz, 16 bits, stereo, 88200 bytes
        // last 0.5 seconds.
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        double rate = BytesPerSecond(frequency, format, channels);
        out.seconds = rate > 0 ? static_cast<float>(out.chunk->alen / rate) : 0;
        return true;
    }
    // With no device the file is decoded only to learn how long it would play. The buffer is in
    // the file's own format, so the rate comes from `spec`, and it is freed once measured.
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(memory(), 1, &spec, &buffer, &length)) {
        Log::Warning("audio: cannot read " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    double rate = BytesPerSecond(spec.freq, spec.format, spec.channels);
    out.seconds = rate > 0 ? static_cast<float>(length / rate) : 0;
    SDL_FreeWAV(buffer);
    return true;
}

// Loads a sound's variants on first use and caches them until Close. An empty result is cached
// too, so a missing sound is looked up and warned about once, not at every play.
const SdlAudio::ClipList& SdlAudio::SoundGroup(const std::string& name) {
    auto it = _sounds.find(name);
    if (it != _sounds.end()) return it->second;
    ClipList clips;
    for (int variant = 1; variant <= kMaxVariants; ++variant) {
        std::string file =
            variant == 1 ? name + ".wav" : name + "_" + std::to_string(variant) + ".wav";
        Clip clip;
        // The first file that fails to load ends the series: with name.wav, name_2.wav and
        // name_4.wav present, only the first two are found.
        if (!LoadClip(Files::AssetPath("sounds/" + file), clip)) break;
        clips.push_back(clip);
    }
    if (clips.empty()) Log::Warning("audio: no sound sounds/" + name + ".wav; it plays nothing");
    return _sounds.emplace(name, std::move(clips)).first->second;
}

// Returns the cached track list, shared with the players that use it. As with sounds, an empty
// list is cached, so its warning is not repeated at each attempt.
std::shared_ptr<SdlAudio::ClipList> SdlAudio::PlaylistTracks(const std::string& playlist) {
    auto it = _playlists.find(playlist);
    if (it != _playlists.end()) return it->second;
    auto tracks = std::make_shared<ClipList>();
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    std::filesystem::path folder = Files::AssetPath("music/" + playlist);
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing, and ends as an empty playlist.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string ext = entry.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == ".wav" && entry.is_regular_file(ec)) files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting fixes the play order. Names compare as text:
    // "10.wav" comes before "2.wav", so numbered tracks need leading zeros.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    for (const auto& file : files) {
        Clip clip;
        // An unreadable track is left out and the rest still play, so track indices count loaded
        // clips, not files.
        if (LoadClip(file.string(), clip)) tracks->push_back(clip);
    }
    if (tracks->empty())
        Log::Warning("audio: playlist music/" + playlist +
                     " has no readable track; it plays nothing");
    _playlists.emplace(playlist, tracks);
    return tracks;
}

// A busy channel is not proof enough, since the mixer reuses channels. If serial 5 ends on a
// channel and serial 9 starts there, Mix_Playing is true again, but the owner slot holds 9, so 5
// counts as finished. In silent mode the time left, counted down by Update, decides.
bool SdlAudio::SoundLive(const SoundInstance& instance) const {
    if (_mode == EAudioMode::Device)
        return instance.channel >= 0 &&
               _channelOwner[static_cast<size_t>(instance.channel)] == instance.serial &&
               Mix_Playing(instance.channel);
    return instance.remaining > 0;
}

void SdlAudio::PruneSounds() {
    std::erase_if(_instances, [this](const SoundInstance& i) { return !SoundLive(i); });
}

// Returns true only when a sound really started, and only then raises its play count. EnsureReady
// must come before the clips are loaded, because the mode decides whether they get a chunk.
bool SdlAudio::PlaySound(const std::string& name, float volume) {
    EnsureReady();
    if (!ValidName(name, "sound")) return false;
    const ClipList& clips = SoundGroup(name);
    if (clips.empty()) return false;
    // Each variant is equally likely, and the same one may come twice in a row.
    const Clip& clip = clips[std::uniform_int_distribution<size_t>(0, clips.size() - 1)(_random)];
    SoundInstance instance{name};
    if (_mode == EAudioMode::Device) {
        // -1 lets the mixer pick a free channel outside those reserved for players. When all are
        // busy the new sound is dropped and nothing playing is cut off.
        int channel = Mix_PlayChannel(-1, clip.chunk, 0);
        if (channel < 0) {
            Log::Debug("audio: no free channel for " + name);
            return false;
        }
        // A channel keeps the volume of its previous sound, so it must be set at every start. The
        // product is clamped as a whole: a volume of 2 at a sound volume of 0.25 plays at 0.5.
        Mix_Volume(channel, MixerVolume(volume * _soundVolume));
        instance.channel = channel;
        instance.serial = _nextSerial++;
        // Taking over the slot also marks any earlier instance on this channel as finished, so the
        // prune below removes it.
        _channelOwner[static_cast<size_t>(channel)] = instance.serial;
    } else {
        instance.remaining = clip.seconds;
    }
    PruneSounds();
    _instances.push_back(instance);
    ++_playCounts[name];
    return true;
}

// Halts and forgets every running instance of the name. SoundLive is asked before halting so that
// a finished instance cannot cut off another sound that has since taken its channel.
void SdlAudio::StopSound(const std::string& name) {
    std::erase_if(_instances, [&](const SoundInstance& i) {
        if (i.name != name) return false;
        if (_mode == EAudioMode::Device && SoundLive(i)) Mix_HaltChannel(i.channel);
        return true;
    });
}

void SdlAudio::StopAllSounds() {
    for (const SoundInstance& i : _instances)
        if (_mode == EAudioMode::Device && SoundLive(i)) Mix_HaltChannel(i.channel);
    _instances.clear();
}

// Pruning first keeps the answer current in device mode, where a sound can end between two
// updates.
int SdlAudio::PlayingCount(const std::string& name) {
    PruneSounds();
    return static_cast<int>(std::count_if(_instances.begin(), _instances.end(),
                                          [&](const SoundInstance& i) { return i.name == name; }));
}

int SdlAudio::PlayCount(const std::string& name) const {
    auto it = _playCounts.find(name);
    return it == _playCounts.end() ? 0 : it->second;
}

SdlAudio::Player* SdlAudio::FindPlayer(const std::string& name) {
    auto it = _players.find(name);
    return it == _players.end() ? nullptr : &it->second;
}

const SdlAudio::Player* SdlAudio::FindPlayer(const std::string& name) const {
    auto it = _players.find(name);
    return it == _players.end() ? nullptr : &it->second;
}

// Players are never removed one by one, only all together in Close, so the current size is a
// channel number not yet taken: the third player gets channel 2. A stopped player keeps its
// channel and still counts towards the limit.
SdlAudio::Player* SdlAudio::MakePlayer(const std::string& name) {
    if (Player* player = FindPlayer(name)) return player;
    if (static_cast<int>(_players.size()) >= Audio::kMaxPlayers) {
        Log::Error("audio: no room for the playlist player \"" + name + "\"");
        return nullptr;
    }
    Player player;
    player.channel = static_cast<int>(_players.size());
    return &_players.emplace(name, std::move(player)).first->second;
}

// Needs a non-empty track list and an index within it. In device mode it may halt the player,
// which drops `tracks`, so callers must check the state before using the player further.
void SdlAudio::StartTrack(Player& player) {
    const Clip& clip = (*player.tracks)[player.track];
    if (_mode == EAudioMode::Device) {
        Mix_Volume(player.channel, MixerVolume(player.volume));
        if (Mix_PlayChannel(player.channel, clip.chunk, 0) < 0) {
            // Stopped rather than retried every frame.
            Log::Warning("audio: cannot play " + clip.file + " (" + Mix_GetError() +
                         "); the player stops");
            Halt(player);
        }
    } else {
        player.remaining = clip.seconds;
    }
}

// Forgets the playlist and position but keeps the channel and volume, so a level set earlier holds
// for the next playlist. The clips themselves stay cached.
void SdlAudio::Halt(Player& player) {
    if (_mode == EAudioMode::Device && player.state != EPlayerState::Stopped)
        Mix_HaltChannel(player.channel);
    player.state = EPlayerState::Stopped;
    player.playlist.clear();
    player.tracks.reset();
    player.track = 0;
    player.remaining = 0;
}

// Asking for the playlist a player already has does not restart it: it goes on, or resumes if
// paused, and the start is not counted again. Another playlist replaces it from its first track.
bool SdlAudio::PlayPlaylist(const std::string& playlist, const std::string& playerName) {
    EnsureReady();
    if (!ValidName(playlist, "playlist")) return false;
    std::shared_ptr<ClipList> tracks = PlaylistTracks(playlist);
    // Checked before the player is made or halted, so a playlist with nothing to play leaves the
    // current music running and uses up no player.
    if (tracks->empty()) return false;
    Player* player = MakePlayer(playerName);
    if (!player) return false;
    if (player->state != EPlayerState::Stopped && player->playlist == playlist) {
        if (player->state == EPlayerState::Paused) {
            player->state = EPlayerState::Playing;
            if (_mode == EAudioMode::Device) Mix_Resume(player->channel);
        }
        return true;
    }
    Halt(*player);
    player->playlist = playlist;
    player->tracks = tracks;
    player->state = EPlayerState::Playing;
    StartTrack(*player);
    // StartTrack stops the player when the mixer refuses the track; that attempt is reported as
    // failed and not counted.
    if (player->state != EPlayerState::Playing) return false;
    ++_playlistStarts[playlist];
    return true;
}

void SdlAudio::PausePlaylist(const std::string& playlist) {
    for (auto& [name, player] : _players) {
        if (player.state != EPlayerState::Playing || player.playlist != playlist) continue;
        // The state matters as much as the mixer call: Update skips players that are not Playing,
        // so in silent mode the time left freezes until resumed.
        player.state = EPlayerState::Paused;
        if (_mode == EAudioMode::Device) Mix_Pause(player.channel);
    }
}

void SdlAudio::PauseAllMusic() {
    for (auto& [name, player] : _players) {
        if (player.state != EPlayerState::Playing) continue;
        player.state = EPlayerState::Paused;
        if (_mode == EAudioMode::Device) Mix_Pause(player.channel);
    }
}

// Resumes every paused player, whichever of the two pause calls stopped it.
void SdlAudio::ResumeMusic() {
    for (auto& [name, player] : _players) {
        if (player.state != EPlayerState::Paused) continue;
        player.state = EPlayerState::Playing;
        if (_mode == EAudioMode::Device) Mix_Resume(player.channel);
    }
}

void SdlAudio::StopMusic(const std::string& playerName) {
    if (Player* player = FindPlayer(playerName)) Halt(*player);
}

void SdlAudio::StopAllMusic() {
    for (auto& [name, player] : _players) Halt(player);
}

// A paused player still names its playlist; a stopped or unknown one gives "".
std::string SdlAudio::CurrentPlaylist(const std::string& playerName) const {
    const Player* player = FindPlayer(playerName);
    return player ? player->playlist : std::string();
}

bool SdlAudio::IsMusicPlaying(const std::string& playerName) const {
    const Player* player = FindPlayer(playerName);
    return player && player->state == EPlayerState::Playing;
}

bool SdlAudio::IsMusicPaused(const std::string& playerName) const {
    const Player* player = FindPlayer(playerName);
    return player && player->state == EPlayerState::Paused;
}

std::string SdlAudio::CurrentTrack(const std::string& playerName) const {
    const Player* player = FindPlayer(playerName);
    if (!player || player->state == EPlayerState::Stopped || !player->tracks) return {};
    return (*player->tracks)[player->track].file;
}

int SdlAudio::PlaylistStartCount(const std::string& playlist) const {
    auto it = _playlistStarts.find(playlist);
    return it == _playlistStarts.end() ? 0 : it->second;
}

void SdlAudio::SetSoundVolume(float volume) {
    // Applies to sounds started from now on; those playing keep their level.
    _soundVolume = Clamp01(volume);
}

// Makes the player if needed, so a volume can be set before its first playlist; StartTrack applies
// it later. That player takes up one of the kMaxPlayers places.
void SdlAudio::SetMusicVolume(float volume, const std::string& playerName) {
    Player* player = MakePlayer(playerName);
    if (!player) return;
    player->volume = Clamp01(volume);
    if (_mode == EAudioMode::Device) Mix_Volume(player->channel, MixerVolume(player->volume));
}

float SdlAudio::MusicVolume(const std::string& playerName) const {
    const Player* player = FindPlayer(playerName);
    return player ? player->volume : 1.0f;
}

// Retires finished sounds and moves playlists on to their next track, wrapping at the end, so a
// playlist loops until stopped. In silent mode elapsed time stands in for the device.
void SdlAudio::Update(float unscaledDt) {
    if (_mode == EAudioMode::Closed) return;
    if (_mode == EAudioMode::Silent)
        for (SoundInstance& i : _instances) i.remaining -= unscaledDt;
    PruneSounds();
    for (auto& [name, player] : _players) {
        if (player.state != EPlayerState::Playing || !player.tracks) continue;
        size_t count = player.tracks->size();
        if (_mode == EAudioMode::Device) {
            // The end of a track is noticed by polling, so the next one starts at the first update
            // after it.
            if (Mix_Playing(player.channel)) continue;
            player.track = (player.track + 1) % count;
            StartTrack(player);
            continue;
        }
        // The overshoot carries into the next track. With 0.1 s left, a 0.5 s frame and 0.3 s
        // tracks, the time goes to -0.4, -0.1, then 0.2: two tracks on. The step limit allows one
        // round of the list per update.
        player.remaining -= unscaledDt;
        // A frame may cover several short tracks; a list of empty tracks must not spin.
        for (size_t step = 0; player.remaining <= 0 && step < count; ++step) {
            player.track = (player.track + 1) % count;
            player.remaining += (*player.tracks)[player.track].seconds;
        }
    }
}

// The facility's calls.

EAudioMode Audio::Open() {
    return SdlAudio::Get().Open(true);
}
// Closes an open device first, which also clears the play counts and players.
void Audio::OpenSilent() {
    SdlAudio::Get().Open(false);
}
void Audio::Close() {
    SdlAudio::Get().Close();
}
EAudioMode Audio::Mode() {
    return SdlAudio::Get().Mode();
}
bool Audio::PlaySound(const std::string& name, float volume) {
    return SdlAudio::Get().PlaySound(name, volume);
}
void Audio::StopSound(const std::string& name) {
    SdlAudio::Get().StopSound(name);
}
void Audio::StopAllSounds() {
    SdlAudio::Get().StopAllSounds();
}
bool Audio::IsPlaying(const std::string& name) {
    return SdlAudio::Get().PlayingCount(name) > 0;
}
int Audio::PlayingCount(const std::string& name) {
    return SdlAudio::Get().PlayingCount(name);
}
int Audio::PlayCount(const std::string& name) {
    return SdlAudio::Get().PlayCount(name);
}
bool Audio::PlayPlaylist(const std::string& playlist, const std::string& player) {
    return SdlAudio::Get().PlayPlaylist(playlist, player);
}
void Audio::PausePlaylist(const std::string& playlist) {
    SdlAudio::Get().PausePlaylist(playlist);
}
void Audio::PauseAllMusic() {
    SdlAudio::Get().PauseAllMusic();
}
void Audio::ResumeMusic() {
    SdlAudio::Get().ResumeMusic();
}
void Audio::StopMusic(const std::string& player) {
    SdlAudio::Get().StopMusic(player);
}
void Audio::StopAllMusic() {
    SdlAudio::Get().StopAllMusic();
}
std::string Audio::CurrentPlaylist(const std::string& player) {
    return SdlAudio::Get().CurrentPlaylist(player);
}
bool Audio::IsMusicPlaying(const std::string& player) {
    return SdlAudio::Get().IsMusicPlaying(player);
}
bool Audio::IsMusicPaused(const std::string& player) {
    return SdlAudio::Get().IsMusicPaused(player);
}
std::string Audio::CurrentTrack(const std::string& player) {
    return SdlAudio::Get().CurrentTrack(player);
}
int Audio::PlaylistStartCount(const std::string& playlist) {
    return SdlAudio::Get().PlaylistStartCount(playlist);
}
void Audio::SetSoundVolume(float volume) {
    SdlAudio::Get().SetSoundVolume(volume);
}
float Audio::SoundVolume() {
    return SdlAudio::Get().SoundVolume();
}
void Audio::SetMusicVolume(float volume, const std::string& player) {
    SdlAudio::Get().SetMusicVolume(volume, player);
}
float Audio::MusicVolume(const std::string& player) {
    return SdlAudio::Get().MusicVolume(player);
}
// An attached engine hook already does this each frame; a further call in silent mode takes its
// time off as well, so sounds and tracks end sooner.
void Audio::Update(float unscaledDt) {
    SdlAudio::Get().Update(unscaledDt);
}

}  // namespace Platform
