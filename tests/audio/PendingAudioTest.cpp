// The stand-in for an audio backend opened on a worker: nothing waits for the opening until the
// game asks something of audio, a frame's update before then neither waits nor takes it, the
// first real call takes it (or the fallback when it opened nothing) and every call after that
// reaches it, and a stand-in dropped unused ends the opening.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/engine/Files.h"
#include "platform/engine/PendingAudio.h"
#include "platform/local/LocalAudio.h"
#include "tests/audio/WavFiles.h"

using Platform::EAudioMode;
using Platform::IAudioBackend;
using Platform::PendingAudio;

namespace {

// An opening whose readiness the test sets, counting what the stand-in asks of it.
struct ScriptedOpening {
    bool ready = false;
    bool opens = true;  // false: the opening gives no backend
    int takes = 0, abandons = 0, fallbacks = 0;

    PendingAudio::Opening Opening() {
        PendingAudio::Opening o;
        o.ready = [this] { return ready; };
        o.take = [this]() -> std::unique_ptr<IAudioBackend> {
            ++takes;
            if (!opens) return nullptr;
            return std::make_unique<Platform::LocalAudio>();
        };
        o.abandon = [this] { ++abandons; };
        return o;
    }
    std::function<std::unique_ptr<IAudioBackend>()> Fallback() {
        return [this]() -> std::unique_ptr<IAudioBackend> {
            ++fallbacks;
            return std::make_unique<Platform::LocalAudio>();
        };
    }
};

class PendingAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.Sound("click.wav", 0.1);
        assets.Track("list", "01_first.wav", 0.25);
        Platform::Files::SetAssetDir(assets.Dir().string());
    }
    void TearDown() override { Platform::Files::SetAssetDir(""); }

    Testing::TempAssets assets;
    ScriptedOpening opening;
};

TEST_F(PendingAudioTest, FramesBeforeAnyUseNeitherWaitNorTakeTheOpening) {
    PendingAudio audio(opening.Opening(), opening.Fallback());
    for (int frame = 0; frame < 3; ++frame) audio.Update(1.0f / 60);
    EXPECT_FALSE(audio.Taken());
    EXPECT_EQ(opening.takes, 0);

    // Once the worker is done, the next frame takes what it opened.
    opening.ready = true;
    audio.Update(1.0f / 60);
    EXPECT_TRUE(audio.Taken());
    EXPECT_EQ(opening.takes, 1);
    EXPECT_EQ(opening.fallbacks, 0);
}

TEST_F(PendingAudioTest, TheFirstUseTakesTheOpenedBackendAndEveryCallReachesIt) {
    PendingAudio audio(opening.Opening(), opening.Fallback());
    // Not ready yet: the first call waits for it (here, the scripted take gives it at once).
    EXPECT_TRUE(audio.PlaySound("click", 1));
    EXPECT_EQ(opening.takes, 1);
    EXPECT_EQ(audio.Mode(), EAudioMode::Silent);
    EXPECT_EQ(audio.PlayingCount("click"), 1);
    audio.Update(0.2f);  // past the click's length: the taken backend moved on
    EXPECT_EQ(audio.PlayingCount("click"), 0);
    EXPECT_EQ(audio.PlayCount("click"), 1);

    EXPECT_TRUE(audio.PlayPlaylist("list", "Default"));
    EXPECT_EQ(audio.CurrentPlaylist("Default"), "list");
    EXPECT_EQ(audio.CurrentTrack("Default"), "01_first.wav");
    audio.SetMusicVolume(0.25f, "Default");
    EXPECT_FLOAT_EQ(audio.MusicVolume("Default"), 0.25f);
    int source = audio.PlaySource("click", true, 0.5f);
    EXPECT_GT(source, 0);
    EXPECT_TRUE(audio.SourcePlaying(source));
    audio.StopSource(source);
    EXPECT_FALSE(audio.SourcePlaying(source));
    EXPECT_EQ(opening.takes, 1);  // taken once
}

TEST_F(PendingAudioTest, AnOpeningThatGivesNothingFallsBackOnce) {
    opening.opens = false;
    PendingAudio audio(opening.Opening(), opening.Fallback());
    // A const question takes it as well.
    EXPECT_EQ(static_cast<const PendingAudio&>(audio).Mode(), EAudioMode::Silent);
    EXPECT_TRUE(audio.PlaySound("click", 1));
    EXPECT_EQ(opening.takes, 1);
    EXPECT_EQ(opening.fallbacks, 1);
    EXPECT_EQ(opening.abandons, 0);
}

TEST_F(PendingAudioTest, DroppedBeforeAnyUseItEndsTheOpeningAndOnceTakenItDoesNot) {
    { PendingAudio unused(opening.Opening(), opening.Fallback()); }
    EXPECT_EQ(opening.abandons, 1);
    EXPECT_EQ(opening.takes, 0);
    {
        PendingAudio used(opening.Opening(), opening.Fallback());
        used.StopAllSounds();
    }
    EXPECT_EQ(opening.abandons, 1);
    EXPECT_EQ(opening.takes, 1);
}

}  // namespace
