// The game's sound and music front end against the player's switches, and its sound names
// against the built game assets.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/PDataSettings.h"
#include "platform/Audio.h"
#include "platform/engine/Files.h"
#include "platform/engine/SceneManager.h"
#include "scene/PAudioManager.h"
#include "tests/audio/WavFiles.h"
#include "tests/support/TestGame.h"

using Game::PAudioManager;
using PFramework::PDataSettings;
using Platform::Audio;

namespace {

// Every case here gets a temporary asset folder holding one sound and a one-track playlist for
// each of "bg" and "finish", plus an empty scene, so play counts depend only on what the case
// does. The assets member is declared before the game, so the game is destroyed first, while its
// files still exist.
class SceneSounds : public ::testing::Test {
protected:
    void SetUp() override {
        assets.Sound("objectclick.wav", 0.5);
        assets.Track("bg", "01_a.wav", 2.0);
        assets.Track("finish", "01_b.wav", 2.0);
        Platform::Files::SetAssetDir(assets.Dir().string());
        Platform::SceneManager::Register(0, "Empty", [] {});
        game.LoadScene(0);
        // The switches and the remembered playlist start fresh even when cases share a process.
        PDataSettings::ResetInstance();
        // The playlist name is static and outlives a case. A leftover "bg" would make the next
        // PlayMusic("bg") count as a repeat and start nothing.
        PAudioManager::currentPlaylist.clear();
    }
    // Runs before the members are destroyed, so the process-wide asset directory stops naming the
    // temporary folder before that folder's owner goes away.
    void TearDown() override { Platform::Files::SetAssetDir(""); }

    Testing::TempAssets assets;
    Testing::TestGame game;
};

// The sound switch gates starting a sound but not stopping one. The play count goes 1, stays 1
// while the switch is off, and reaches 2 once it is on again.
TEST_F(SceneSounds, WithSoundOffNothingPlaysButStopStillStops) {
    PAudioManager::playSound(PAudioManager::objectclick);
    // Must hold before going on: if the sound had never started, the later check that it stopped
    // would prove nothing.
    ASSERT_TRUE(Audio::IsPlaying("objectclick"));
    PDataSettings::SetSoundEnabled(false);
    PAudioManager::playSound(PAudioManager::objectclick);
    EXPECT_EQ(Audio::PlayCount("objectclick"), 1);
    PAudioManager::StopSound(PAudioManager::objectclick);
    EXPECT_FALSE(Audio::IsPlaying("objectclick"));

    PDataSettings::SetSoundEnabled(true);
    PAudioManager::playSound(PAudioManager::objectclick);
    EXPECT_EQ(Audio::PlayCount("objectclick"), 2);
}

TEST_F(SceneSounds, TheSamePlaylistTwiceStartsOnce) {
    PAudioManager::PlayMusic("bg");
    // Paused between the calls: a second start would be seen as the music resuming.
    Audio::PauseAllMusic();
    PAudioManager::PlayMusic("bg");
    EXPECT_EQ(Audio::PlaylistStartCount("bg"), 1);
    EXPECT_TRUE(Audio::IsMusicPaused());
    EXPECT_EQ(PAudioManager::currentPlaylist, "bg");
}

// StopAllMusic has to forget the playlist name as well as silence the music; otherwise the second
// PlayMusic("bg") would be dropped as a repeat and the start count would stay at 1.
TEST_F(SceneSounds, StopAllMusicLetsTheSamePlaylistStartAgain) {
    PAudioManager::PlayMusic("bg");
    PAudioManager::StopAllMusic();
    EXPECT_EQ(PAudioManager::currentPlaylist, "");
    EXPECT_FALSE(Audio::IsMusicPlaying());
    PAudioManager::PlayMusic("bg");
    EXPECT_EQ(Audio::PlaylistStartCount("bg"), 2);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_EQ(PAudioManager::currentPlaylist, "bg");
}

// Both forms of PlayMusic are tried with the switch off, on the default player and on a named one.
// Neither may start "finish" or overwrite the remembered name, and the "bg" begun earlier stays on
// the default player.
TEST_F(SceneSounds, WithMusicOffPlayMusicDoesNothingAndKeepsTheCurrentPlaylist) {
    PAudioManager::PlayMusic("bg");
    PDataSettings::SetMusicEnabled(false);
    PAudioManager::PlayMusic("finish");
    PAudioManager::PlayMusic("finish", "Finish");
    EXPECT_EQ(PAudioManager::currentPlaylist, "bg");
    EXPECT_EQ(Audio::PlaylistStartCount("finish"), 0);
    EXPECT_EQ(Audio::CurrentPlaylist(), "bg");
}

// Of the three calls, only PauseMusic without a name ignores the switch. The order matters: each
// step starts from the state the previous one left.
TEST_F(SceneSounds, PauseAndResumeFollowTheMusicSwitch) {
    PAudioManager::PlayMusic("bg");
    PDataSettings::SetMusicEnabled(false);
    PAudioManager::PauseMusic("bg");  // needs music on
    EXPECT_TRUE(Audio::IsMusicPlaying());
    PAudioManager::PauseMusic();  // pauses whatever the switch
    EXPECT_TRUE(Audio::IsMusicPaused());
    PAudioManager::ResumeMusic();  // needs music on
    EXPECT_TRUE(Audio::IsMusicPaused());

    // The music is still paused here, so the same ResumeMusic call now working shows that the
    // switch alone had held it back.
    PDataSettings::SetMusicEnabled(true);
    PAudioManager::ResumeMusic();
    EXPECT_TRUE(Audio::IsMusicPlaying());
    PAudioManager::PauseMusic("bg");
    EXPECT_TRUE(Audio::IsMusicPaused());
}

TEST_F(SceneSounds, ANamedPlayerLeavesTheCurrentPlaylistAlone) {
    PAudioManager::PlayMusic("bg");
    PAudioManager::PlayMusic("finish", "Finish");
    EXPECT_EQ(PAudioManager::currentPlaylist, "bg");
    EXPECT_EQ(Audio::CurrentPlaylist("Finish"), "finish");
    EXPECT_EQ(Audio::CurrentPlaylist(), "bg");
    // The default player is still on "bg", so asking for "finish" there is a change.
    PAudioManager::PlayMusic("finish");
    EXPECT_EQ(Audio::CurrentPlaylist(), "finish");
}

// A plain TEST without the fixture, so the asset directory is not redirected to the temporary
// folder.
TEST(SceneSoundAssets, EverySoundNameAndPlaylistHasItsFiles) {
    // The built game assets, as the game will find them.
    namespace fs = std::filesystem;
    fs::path dir = Platform::Files::AssetDir();
    for (const std::string* name :
         {&PAudioManager::background1, &PAudioManager::buttonclick, &PAudioManager::celebrate_adult,
          &PAudioManager::celebrate_kid, &PAudioManager::itsmybirthday, &PAudioManager::lightcandle,
          &PAudioManager::objectclick, &PAudioManager::camera, &PAudioManager::popup_hide,
          &PAudioManager::popup_show, &PAudioManager::fireworks, &PAudioManager::slider,
          &PAudioManager::hbbd})
        EXPECT_TRUE(fs::exists(dir / "sounds" / (*name + ".wav"))) << *name;
    for (const char* playlist : {"bg", "finish"}) {
        bool hasTrack = false;
        // With an error code the iterator does not throw on a missing folder. It yields no
        // entries, so hasTrack stays false and the failure names the playlist.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir / "music" / playlist, ec))
            hasTrack |= entry.path().extension() == ".wav";
        EXPECT_TRUE(hasTrack) << playlist;
    }
}

}  // namespace
