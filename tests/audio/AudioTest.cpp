// The audio service: sound groups, playlists and players on the silent tracker (the local
// backend), the SDL_mixer backend on SDL's dummy driver, the null backend, and the frame loop
// that moves playback on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Audio.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/local/LocalAudio.h"
#include "platform/sdl/SdlAudio.h"
#include "tests/audio/WavFiles.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestGame.h"

using Platform::Audio;
using Platform::EAudioMode;

namespace {

// Drives the static Audio interface with short WAV files in a temporary asset folder, moving time
// by hand through Audio::Update so that a sound's length in seconds decides when it ends. The
// fixture fills the folder, points Files at it and then installs a silent LocalAudio; teardown
// undoes both, since they are reached through static calls and would carry over to the next test.
// AudioDriver keeps the files and the log recorder but removes the backend, so its tests can open
// the SDL one with a driver of their choice. Refusals are checked by return value and mostly by
// log text too.
class AudioFacility : public ::testing::Test {
protected:
    void SetUp() override {
        assets.Sound("click.wav", 0.1);
        assets.Sound("chime.wav", 0.5);
        assets.Track("list", "02_second.wav", 0.5);
        // Written after 02_second.wav on purpose for the order test: playing by creation order
        // would give the wrong first track.
        assets.Track("list", "01_first.wav", 0.25);
        assets.Track("list", "notes.txt", 0);  // not a track
        assets.Track("other", "01_only.wav", 1.0);
        Platform::Files::SetAssetDir(assets.Dir().string());
        logs.Record();
        Audio::Install(std::make_unique<Platform::LocalAudio>());
    }
    void TearDown() override {
        Audio::Install(nullptr);
        Platform::Files::SetAssetDir("");
    }

    Testing::TempAssets assets;
    Testing::LogRecorder logs;
};

TEST_F(AudioFacility, SoundsOverlapEndByTheirLengthAndStopByName) {
    ASSERT_EQ(Audio::Mode(), EAudioMode::Silent);
    EXPECT_TRUE(Audio::PlaySound("click"));
    EXPECT_TRUE(Audio::PlaySound("click"));
    EXPECT_TRUE(Audio::PlaySound("chime"));
    EXPECT_EQ(Audio::PlayingCount("click"), 2);
    EXPECT_EQ(Audio::PlayCount("click"), 2);

    Audio::Update(0.2f);  // past the click, inside the chime
    EXPECT_FALSE(Audio::IsPlaying("click"));
    EXPECT_TRUE(Audio::IsPlaying("chime"));
    EXPECT_EQ(Audio::PlayCount("click"), 2);  // a count of starts, not of what sounds

    Audio::PlaySound("click");
    // The first chime has 0.3 s left here, so two overlap. StopSound has to end both and leave the
    // click alone.
    Audio::PlaySound("chime");
    Audio::StopSound("chime");
    EXPECT_EQ(Audio::PlayingCount("chime"), 0);
    EXPECT_TRUE(Audio::IsPlaying("click"));
}

TEST_F(AudioFacility, EachPlayPicksOneOfTheVariants) {
    // Two variants of clearly different lengths: some plays must end early, some late.
    assets.Sound("pop.wav", 0.1);
    // The name pop_2 makes this file a second variant of "pop"; callers still ask for "pop".
    assets.Sound("pop_2.wav", 1.0);
    for (int i = 0; i < 40; ++i) Audio::PlaySound("pop");
    // Half a second lies between the two lengths, so only plays of the 1.0 s variant are left. If
    // both are equally likely, 40 plays all picking the same one has a chance of about 2 in 10^12,
    // so the bounds below hold in practice.
    Audio::Update(0.5f);
    int stillPlaying = Audio::PlayingCount("pop");
    EXPECT_GT(stillPlaying, 0);
    EXPECT_LT(stillPlaying, 40);
}

TEST_F(AudioFacility, MissingDamagedOrUnsafeSoundsPlayNothingAndSayWhy) {
    // The file exists and begins like a WAV, so it fails on reading, not on lookup.
    assets.Raw("sounds/broken.wav", "RIFF this is not audio");
    struct Case {
        std::string name;
        std::string log;
    };
    // The name with "../" leads to a track that really exists, which shows that it is refused for
    // its form and not for being absent.
    for (const Case& c :
         {Case{"absent", "no sound sounds/absent.wav"}, Case{"broken", "cannot read"},
          Case{"../music/other/01_only", "refused the sound name"},
          Case{"a/b", "refused the sound name"}, Case{"", "refused"}}) {
        SCOPED_TRACE(c.name);
        logs.Clear();
        EXPECT_FALSE(Audio::PlaySound(c.name));
        EXPECT_FALSE(Audio::IsPlaying(c.name));
        EXPECT_EQ(Audio::PlayCount(c.name), 0);
        EXPECT_GE(logs.Count(c.log), 1);
    }
    // A missing sound is reported once, not on every play.
    logs.Clear();
    // The loop above has already asked for "absent" once, so this second request must add no line
    // to the cleared log.
    Audio::PlaySound("absent");
    EXPECT_EQ(logs.Count("absent"), 0);
}

TEST_F(AudioFacility, PlaylistPlaysItsTracksInNameOrderAndLoops) {
    ASSERT_TRUE(Audio::PlayPlaylist("list"));
    EXPECT_EQ(Audio::CurrentPlaylist(), "list");
    EXPECT_EQ(Audio::CurrentTrack(), "01_first.wav");
    // The first track lasts 0.25 s, so 0.3 s moves on to the second. Another 0.5 s makes 0.8 s in
    // all, past the 0.75 s of both tracks, and the list is back at its start.
    Audio::Update(0.3f);
    EXPECT_EQ(Audio::CurrentTrack(), "02_second.wav");
    Audio::Update(0.5f);
    EXPECT_EQ(Audio::CurrentTrack(), "01_first.wav");
    EXPECT_TRUE(Audio::IsMusicPlaying());
    // Looping back is not a new start, and neither is asking for the playing list again.
    EXPECT_TRUE(Audio::PlayPlaylist("list"));
    EXPECT_EQ(Audio::PlaylistStartCount("list"), 1);
    EXPECT_EQ(Audio::CurrentTrack(), "01_first.wav");
}

TEST_F(AudioFacility, PlayersPlaySideBySideAndPauseResumeAndStopTogether) {
    Audio::PlayPlaylist("list");
    // The second argument names the player; without it the call goes to the default player. Each
    // player holds its own list and track.
    Audio::PlayPlaylist("other", "Second");
    EXPECT_EQ(Audio::CurrentPlaylist("Second"), "other");
    EXPECT_EQ(Audio::CurrentPlaylist(), "list");

    // Pausing goes by the playlist's name, while the state is asked for by the player's name.
    Audio::PausePlaylist("other");
    EXPECT_TRUE(Audio::IsMusicPaused("Second"));
    EXPECT_TRUE(Audio::IsMusicPlaying());
    // A paused player keeps its place while time passes.
    Audio::Update(0.3f);
    EXPECT_EQ(Audio::CurrentTrack("Second"), "01_only.wav");
    EXPECT_EQ(Audio::CurrentTrack(), "02_second.wav");

    Audio::PauseAllMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    // The current track is only 0.5 s long, so a whole second would move the list on if the pause
    // did not hold.
    Audio::Update(1.0f);
    EXPECT_EQ(Audio::CurrentTrack(), "02_second.wav");
    Audio::ResumeMusic();
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_TRUE(Audio::IsMusicPlaying("Second"));

    Audio::StopAllMusic();
    // An empty name means that the player has no playlist.
    EXPECT_EQ(Audio::CurrentPlaylist(), "");
    EXPECT_EQ(Audio::CurrentPlaylist("Second"), "");
    EXPECT_FALSE(Audio::IsMusicPlaying("Second"));
    // A stopped player starts its list from the top again.
    Audio::PlayPlaylist("list");
    // Starting again after a stop counts as a new start, unlike looping or asking for a list that
    // is already playing.
    EXPECT_EQ(Audio::PlaylistStartCount("list"), 2);
    EXPECT_EQ(Audio::CurrentTrack(), "01_first.wav");
}

// The refused lists must not take up a player, or the loop that fills the remaining places would
// run out early.
TEST_F(AudioFacility, PlaylistsWithoutTracksAndTooManyPlayersAreRefused) {
    assets.Raw("music/empty/readme.txt", "no tracks here");
    // This folder exists but holds no track, whereas "nowhere" has no folder at all. Both end in
    // the same log message.
    EXPECT_FALSE(Audio::PlayPlaylist("empty"));
    EXPECT_FALSE(Audio::PlayPlaylist("nowhere"));
    EXPECT_FALSE(Audio::PlayPlaylist("../sounds"));
    EXPECT_EQ(Audio::CurrentPlaylist(), "");
    EXPECT_GE(logs.Count("has no readable track"), 2);

    for (int i = 0; i < Audio::kMaxPlayers - 1; ++i)
        EXPECT_TRUE(Audio::PlayPlaylist("other", "P" + std::to_string(i)));
    EXPECT_TRUE(Audio::PlayPlaylist("other"));  // the default player is the last that fits
    EXPECT_FALSE(Audio::PlayPlaylist("other", "OneTooMany"));
    EXPECT_EQ(logs.Count("no room for the playlist player"), 1);
}

TEST_F(AudioFacility, VolumesAreClampedAndKeptPerPlayer) {
    Audio::SetSoundVolume(1.5f);
    EXPECT_FLOAT_EQ(Audio::SoundVolume(), 1.0f);
    // "Second" has not played anything yet; its volume is kept all the same. Volumes run from 0 to
    // 1, so -1 becomes 0 here and 1.5 becomes 1 above.
    Audio::SetMusicVolume(-1.0f, "Second");
    Audio::SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume("Second"), 0.0f);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.25f);
    // Starting a list must not reset the volume that was set before it.
    Audio::PlayPlaylist("list");
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.25f);
}

TEST_F(AudioFacility, WithoutABackendNothingPlaysAndOneLineSaysSo) {
    // Something is played first so that the zero count and empty playlist below are known to come
    // from removing the backend.
    Audio::PlaySound("chime");
    Audio::PlayPlaylist("list");
    Audio::Install(nullptr);
    EXPECT_EQ(Audio::Mode(), EAudioMode::Closed);
    EXPECT_EQ(Audio::PlayCount("chime"), 0);
    EXPECT_EQ(Audio::CurrentPlaylist(), "");
    EXPECT_FALSE(Audio::PlaySound("chime"));
    EXPECT_FALSE(Audio::PlayPlaylist("list"));
    Audio::Update(1.0f);
    // The calls made without a backend share a single log line instead of adding one each.
    EXPECT_EQ(logs.Count("audio: no backend installed"), 1);
    // A fresh backend starts with nothing played.
    Audio::Install(std::make_unique<Platform::LocalAudio>());
    EXPECT_EQ(Audio::PlayCount("chime"), 0);
    EXPECT_TRUE(Audio::PlaySound("chime"));
    EXPECT_EQ(Audio::PlayCount("chime"), 1);
}

TEST_F(AudioFacility, SourcesLoopChangeVolumeWhilePlayingAndStopAlone) {
    // PlaySource returns a handle above 0 for this one play, or 0 when it is refused. Two plays of
    // the same sound get different handles.
    int once = Audio::PlaySource("click", false, 0.5f);
    int looping = Audio::PlaySource("click", true, 1.0f);
    ASSERT_GT(once, 0);
    ASSERT_GT(looping, 0);
    EXPECT_NE(once, looping);
    EXPECT_EQ(Audio::PlayingCount("click"), 2);
    Audio::SetSourceVolume(looping, 0);  // silenced, and it plays on
    // Five seconds is fifty times the length of the click, so only the looping source can still be
    // playing.
    Audio::Update(5.0f);
    EXPECT_FALSE(Audio::SourcePlaying(once));  // ended by its length
    EXPECT_TRUE(Audio::SourcePlaying(looping));
    // A plain play of the same sound runs beside the source, so the count of 1 below proves that
    // StopSource goes by handle and not by name.
    Audio::PlaySound("click");
    Audio::StopSource(looping);  // only that one
    EXPECT_FALSE(Audio::SourcePlaying(looping));
    EXPECT_EQ(Audio::PlayingCount("click"), 1);
    // Refused and unknown handles.
    EXPECT_EQ(Audio::PlaySource("no_such_sound", true), 0);
    EXPECT_EQ(Audio::PlaySource("../escape", false), 0);
    EXPECT_FALSE(Audio::SourcePlaying(0));
    Audio::StopSource(12345);
    Audio::SetSourceVolume(-3, 1);
    Audio::Install(nullptr);
    EXPECT_EQ(Audio::PlaySource("click", false), 0);
}

TEST_F(AudioFacility, TheRunningEngineMovesPlaybackOn) {
    Platform::SceneManager::Register(0, "Empty", [] {});
    // This replaces the fixture's backend, so sounds and lists have to be started after the game
    // is created.
    Testing::TestGame game;  // installs its own silent tracker
    game.LoadScene(0);
    Audio::PlaySound("chime");
    Audio::PlayPlaylist("list");
    game.RunFor(0.3);
    EXPECT_TRUE(Audio::IsPlaying("chime"));
    EXPECT_EQ(Audio::CurrentTrack(), "02_second.wav");
    // That makes 0.6 s in all, past the 0.5 s chime. The test never calls Audio::Update itself, so
    // playback moves only through the frame loop.
    game.RunFor(0.3);
    EXPECT_FALSE(Audio::IsPlaying("chime"));
}

// The SDL_mixer backend: SDL's dummy driver (what the tests are given) and a driver that cannot
// open.
class AudioDriver : public AudioFacility {
protected:
    void SetUp() override {
        AudioFacility::SetUp();
        // The base class has just installed the silent tracker. Removing it and clearing the log
        // leaves only what the test itself causes.
        Audio::Install(nullptr);
        logs.Clear();
    }
};

TEST_F(AudioDriver, ADriverThatCannotOpenGivesNoBackendAndSaysWhy) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // Failure to open is a null result and one log line, not an exception. Each driver test sets
    // SDL_AUDIODRIVER before it calls Open, because the variable keeps its value for the rest of
    // the process.
    EXPECT_EQ(Platform::SdlAudio::Open(), nullptr);
    EXPECT_EQ(logs.Count("audio: no audio driver"), 1);
}

TEST_F(AudioDriver, TheDummyDriverPlaysAndStops) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Install(Platform::SdlAudio::Open());
    ASSERT_EQ(Audio::Mode(), EAudioMode::Device);
    // No Update moves time here as it does on the silent tracker. The chime is half a second long,
    // which leaves room for the next check to find it still playing.
    ASSERT_TRUE(Audio::PlaySound("chime"));
    EXPECT_TRUE(Audio::IsPlaying("chime"));
    Audio::StopSound("chime");
    EXPECT_FALSE(Audio::IsPlaying("chime"));
    // Looping keeps this source from ending on its own between the checks, so only StopSource can
    // end it.
    int source = Audio::PlaySource("click", true, 0.5f);
    ASSERT_GT(source, 0);
    Audio::SetSourceVolume(source, 0);
    EXPECT_TRUE(Audio::SourcePlaying(source));
    Audio::StopSource(source);
    EXPECT_FALSE(Audio::SourcePlaying(source));

    ASSERT_TRUE(Audio::PlayPlaylist("other"));
    ASSERT_TRUE(Audio::PlayPlaylist("list", "Second"));
    EXPECT_TRUE(Audio::IsMusicPlaying());
    Audio::PauseAllMusic();
    EXPECT_TRUE(Audio::IsMusicPaused("Second"));
    // Zero seconds let the service look for finished tracks without time passing. Taking the
    // paused channel for a finished one would move "Second" on to 02_second.wav.
    Audio::Update(0);  // a paused channel is not a finished track
    EXPECT_EQ(Audio::CurrentTrack("Second"), "01_first.wav");
    Audio::ResumeMusic();
    EXPECT_TRUE(Audio::IsMusicPlaying("Second"));
    Audio::StopAllMusic();
    // The same look after a stop must not take the halted channels as a reason to start the next
    // track.
    Audio::Update(0);
    EXPECT_EQ(Audio::CurrentPlaylist("Second"), "");
    EXPECT_FALSE(Audio::IsMusicPlaying());
}

}  // namespace
