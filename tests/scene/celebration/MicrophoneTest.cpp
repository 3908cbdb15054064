// Blowing into the microphone on the real scene, with recordings fed through the WAV-file
// microphone (the same backend as --mic-file): a breath in LightOff blows both flames out, speech
// does not, the microphone is only open in LightOff, and no microphone or the switch off leave
// the taps to do it.
#include <filesystem>
#include <memory>

#include "platform/Microphone.h"
#include "platform/sdl/WavFileMicrophone.h"
#include "scene/MicrophoneBlower.h"
#include "tests/scene/celebration/CelebrationFixture.h"
#include "tests/scene/celebration/Recordings.h"
#include "tests/support/LogRecorder.h"

namespace Testing {
namespace {

using Game::EIngameState;

// Runs the celebration scene in simulated time against a WAV file that each test builds from
// generated sounds. Feed goes first, then LoadCake creates the scene, and lighting both flames
// brings on LightOff, where playback begins. The installed microphone is shared by the whole
// process, so a test has to leave none behind for the next.
class MicrophoneTest : public CelebrationFixture {
protected:
    // The microphone is removed while the scene and its data folder are still there; only then
    // does the base fixture take those down.
    void TearDown() override {
        Platform::Microphone::Install(nullptr);
        CelebrationFixture::TearDown();
    }
    // Installs the WAV-file microphone playing `samples` (from the moment it opens).
    void Feed(const std::vector<float>& samples) {
        // The file is written in full before a microphone is pointed at it.
        std::string path = game.DataDir() + "/recording.wav";
        WriteRecording(path, samples);
        Platform::Microphone::Install(std::make_unique<Platform::Sdl::WavFileMicrophone>(path));
    }
    // Dereferences the lookup unchecked, so call it only after LoadCake.
    Game::MicrophoneBlower& Blower() { return *FindComponent<Game::MicrophoneBlower>(); }
};

TEST_F(MicrophoneTest, ABreathInLightOffBlowsBothFlamesOut) {
    // The recording lasts 0.9 s, so the 1.0 s run below covers all of it, however late in the
    // preceding 0.6 s the microphone opened.
    Feed(Join(Silence(0.3), Breath(0.6)));
    LoadCake(1);
    EXPECT_FALSE(Blower().Listening());
    PressDone();
    EXPECT_FALSE(Blower().Listening()) << "not while lighting";
    LightWithLighter(LeftFlame());
    LightWithLighter(RightFlame());
    game.RunFor(0.6);
    ASSERT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
    EXPECT_TRUE(Blower().Listening());
    // PlayCount is a running total, so the puffs are measured as a difference.
    int puffs = Platform::Audio::PlayCount("objectclick");
    game.RunFor(1.0);
    EXPECT_EQ(Blower().Breaths(), 1);
    EXPECT_FALSE(LeftFlame().Lighing());
    EXPECT_FALSE(RightFlame().Lighing());
    EXPECT_EQ(Platform::Audio::PlayCount("objectclick") - puffs, 2) << "each flame puffs";
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Finish);
    EXPECT_FALSE(Blower().Listening());
    EXPECT_FALSE(Platform::Microphone::IsOpen());
}

TEST_F(MicrophoneTest, SpeechAndWhistlingDoNotBlowTheFlamesOut) {
    Feed(Join(Vowel(1.0), Whistle(1.0)));
    LoadCake(1);
    LightBoth();
    ASSERT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
    // Half a second longer than the 2 s recording, so both sounds are heard to their end.
    game.RunFor(2.5);
    EXPECT_EQ(Blower().Breaths(), 0);
    EXPECT_TRUE(LeftFlame().Lighing());
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
    // Tapping still works while the microphone listens.
    TapFlame(LeftFlame());
    TapFlame(RightFlame());
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Finish);
}

TEST_F(MicrophoneTest, ABreathAfterOneFlameWasTappedBlowsOutTheOther) {
    // The second of near silence leaves time to tap the left flame before the breath starts.
    Feed(Join(Silence(1.0), Breath(0.5)));
    LoadCake(1);
    LightBoth();
    TapFlame(LeftFlame());
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
    game.RunFor(1.5);
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Finish);
    EXPECT_EQ(Age().countOn, 0);
}

TEST_F(MicrophoneTest, TheSwitchOffKeepsTheMicrophoneClosed) {
    Feed(Breath(2.0));
    LoadCake(1);
    // The component exists only once the cake is loaded, and must be disabled before lighting
    // leads into LightOff.
    Blower().enabled = false;
    LightBoth();
    game.RunFor(1.0);
    EXPECT_FALSE(Platform::Microphone::IsOpen());
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::LightOff);
}

TEST_F(MicrophoneTest, WithoutAMicrophoneTheTapsStillFinish) {
    LoadCake(1);
    LightBoth();
    EXPECT_FALSE(Blower().Listening());
    TapFlame(LeftFlame());
    TapFlame(RightFlame());
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Finish);
}

TEST_F(MicrophoneTest, ARecordingThatCannotBeReadLeavesTheMicrophoneClosed) {
    std::string path = game.DataDir() + "/not-audio.wav";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read. It starts with the RIFF tag, but bytes 8 to 11 are "s is" instead of "WAVE".
    std::ofstream(path) << "RIFF this is no recording";
    Platform::Microphone::Install(std::make_unique<Platform::Sdl::WavFileMicrophone>(path));
    // Recording starts before LightOff, when the failed opening writes its message.
    LogRecorder log;
    log.Record();
    LoadCake(1);
    LightBoth();
    EXPECT_FALSE(Platform::Microphone::IsOpen());
    EXPECT_TRUE(log.Contains("not a WAV recording")) << path;
    Platform::Microphone::Install(
        std::make_unique<Platform::Sdl::WavFileMicrophone>(game.DataDir() + "/missing.wav"));
    EXPECT_FALSE(Platform::Microphone::Open([](const float*, int) {}));
    EXPECT_TRUE(log.Contains("cannot read the recording"));
}

TEST_F(MicrophoneTest, TheFileIsHeardAtItsOwnPaceInSimulatedTime) {
    std::string path = game.DataDir() + "/rate.wav";
    // Silence counts samples at 16 kHz, so the length is scaled: 2.0 * 44100 / 16000 = 5.5125 s,
    // which gives 88200 samples, or 2 s at 44.1 kHz.
    WriteRecording(path, Silence(2.0 * 44100 / kRecordingRate), 44100);  // 2 s at 44.1 kHz
    auto mic = std::make_unique<Platform::Sdl::WavFileMicrophone>(path);
    // Install takes ownership, so this plain pointer is valid only while that microphone stays
    // installed.
    Platform::Sdl::WavFileMicrophone* raw = mic.get();
    Platform::Microphone::Install(std::move(mic));
    LoadCake(1);
    size_t heard = 0;
    ASSERT_TRUE(Platform::Microphone::Open([&heard](const float*, int n) { heard += size_t(n); }));
    EXPECT_EQ(Platform::Microphone::SampleRate(), 44100);
    game.RunFor(1.0);
    // Allows one frame at 60 per second, 735 samples, plus one for rounding.
    EXPECT_NEAR(static_cast<double>(heard), 44100.0, 44100.0 / 60 + 1);
    EXPECT_EQ(raw->Position(), heard);
    Platform::Microphone::Close();
    game.Step(3);
    EXPECT_EQ(raw->Position(), heard) << "nothing is handed out once closed";
}

}  // namespace
}  // namespace Testing
