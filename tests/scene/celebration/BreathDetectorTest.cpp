// The breath detector on generated recordings: a sustained breath is heard once, and silence,
// speech, a whistle, music and a breath too short or too soft are not.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "scene/BreathDetector.h"
#include "tests/scene/celebration/Recordings.h"

namespace Testing {
namespace {

using Game::BreathDetector;

// Feeds the recording in 10 ms pieces (as frames would) and counts the breaths heard.
int BreathsHeard(const std::vector<float>& recording, int piece = 160) {
    BreathDetector detector(kRecordingRate);
    int heard = 0;
    for (size_t at = 0; at < recording.size(); at += static_cast<size_t>(piece)) {
        int n =
            static_cast<int>(std::min<size_t>(static_cast<size_t>(piece), recording.size() - at));
        if (detector.Feed(recording.data() + at, n)) ++heard;
    }
    return heard;
}

struct RecordingCase {
    const char* what;
    std::vector<float> samples;
    int breaths;
};
void PrintTo(const RecordingCase& c, std::ostream* os) {
    *os << c.what;
}

class BreathDetectorTest : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(BreathDetectorTest, HearsOnlyASustainedBreath) {
    EXPECT_EQ(BreathsHeard(GetParam().samples), GetParam().breaths);
    // The same in pieces that do not line up with the blocks (a 60 Hz frame at 44.1 kHz or an
    // odd device buffer).
    EXPECT_EQ(BreathsHeard(GetParam().samples, 267), GetParam().breaths);
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, BreathDetectorTest,
    ::testing::Values(
        RecordingCase{"a breath", Join(Silence(0.3), Join(Breath(0.6), Silence(0.3))), 1},
        RecordingCase{"a loud breath", Breath(0.5, 0.6f), 1},
        RecordingCase{"two breaths with a pause",
                      Join(Breath(0.4), Join(Silence(0.3), Breath(0.4))), 2},
        RecordingCase{"silence", Silence(2.0), 0}, RecordingCase{"a spoken vowel", Vowel(1.5), 0},
        RecordingCase{"a loud vowel", Vowel(1.0, 0.5f), 0},
        RecordingCase{"a whistle", Whistle(1.5), 0}, RecordingCase{"a chord", Chord(1.5), 0},
        RecordingCase{"a breath too short", Join(Silence(0.2), Join(Breath(0.1), Silence(0.2))), 0},
        RecordingCase{"a breath too soft", Breath(1.0, 0.01f), 0},
        RecordingCase{"a breath after speech", Join(Vowel(0.6), Breath(0.5)), 1}));

// The share of a recording's 10 ms blocks that measure as breath.
double BreathLikeShare(const std::vector<float>& recording) {
    BreathDetector detector(kRecordingRate);
    int blocks = 0, breathLike = 0;
    for (size_t at = 0; at + 160 <= recording.size(); at += 160, ++blocks)
        if (detector.IsBreath(BreathDetector::Measure(recording.data() + at, 160))) ++breathLike;
    return blocks ? static_cast<double>(breathLike) / blocks : 0;
}

TEST(BreathDetectorMeasures, NoiseIsUnpredictableAndTonesArePredictable) {
    EXPECT_GT(BreathLikeShare(Breath(1.0)), 0.9);
    EXPECT_LT(BreathLikeShare(Vowel(1.0)), 0.2);
    EXPECT_EQ(BreathLikeShare(Whistle(1.0)), 0.0);
    EXPECT_EQ(BreathLikeShare(Chord(1.0)), 0.0);
    EXPECT_EQ(BreathLikeShare(Silence(1.0)), 0.0);
    auto breath = Breath(0.1);
    auto b = BreathDetector::Measure(breath.data() + 640, 160);
    EXPECT_LT(b.predictionGain, 3.0f);
    EXPECT_GT(b.zeroCrossingRate, 0.2f);
    EXPECT_NEAR(b.level, 0.2f, 0.06f);
}

TEST(BreathDetectorMeasures, AFlatOrEmptyBlockIsNoBreath) {
    BreathDetector detector(kRecordingRate);
    std::vector<float> flat(160, 0.5f);  // a constant offset has no level once centred
    EXPECT_FALSE(detector.IsBreath(BreathDetector::Measure(flat.data(), 160)));
    EXPECT_FALSE(detector.IsBreath(BreathDetector::Measure(flat.data(), 2)));
    EXPECT_FALSE(detector.Feed(nullptr, 0));
}

}  // namespace
}  // namespace Testing
