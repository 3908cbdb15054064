// Hears a breath blown into the microphone: broadband noise louder than a threshold, sustained for
// about 150 ms. Each 10 ms block is judged on three measures: its level (RMS), its zero-crossing
// rate, and how well a short linear predictor (kOrder taps) foresees it. Noise is unpredictable
// (prediction gain near 1-5); a spoken vowel (harmonics shaped by formants), a whistle or a note
// of music (near-sines) are highly predictable (gain well over 10), and a vowel also crosses zero
// rarely.
#pragma once

#include <vector>

namespace Game {

class BreathDetector {
public:
    static constexpr int kOrder = 8;
    struct Settings {
        float minLevel = 0.04f;             // block RMS, full scale 1
        float minZeroCrossingRate = 0.08f;  // crossings per sample
        float maxPredictionGain = 6.0f;     // signal energy over the predictor's error energy
        float sustainSeconds = 0.15f;       // breath blocks in a row (one miss is forgiven)
    };
    struct BlockMeasures {
        float level = 0;
        float zeroCrossingRate = 0;
        float predictionGain = 0;
    };

    explicit BreathDetector(int sampleRate) : BreathDetector(sampleRate, Settings{}) {}
    BreathDetector(int sampleRate, Settings settings);

    // Feeds recorded samples; true when a breath has just been heard (once per breath: it hears
    // the next one only after a pause).
    bool Feed(const float* samples, int count);
    // Forgets the breath in progress.
    void Reset();

    // The measures of one block, and whether they are those of a breath.
    static BlockMeasures Measure(const float* samples, int count);
    bool IsBreath(const BlockMeasures& m) const;

    int BlockSize() const { return _blockSize; }
    const BlockMeasures& LastBlock() const { return _last; }

private:
    void Judge();

    Settings _settings;
    int _blockSize;
    int _blocksNeeded;
    std::vector<float> _block;
    int _run = 0;         // breath blocks in the present run
    int _misses = 0;      // non-breath blocks in a row inside the run
    bool _heard = false;  // this run has already been reported
    BlockMeasures _last;
};

}  // namespace Game
