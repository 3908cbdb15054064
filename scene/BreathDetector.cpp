// The predictor is the Levinson-Durbin solution of the block's autocorrelation: cheap (a few
// thousand multiplications per block), and enough to tell a flat spectrum from a peaked one.
#include "scene/BreathDetector.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
constexpr int kBlocksPerSecond = 100;  // 10 ms blocks
}

BreathDetector::BreathDetector(int sampleRate, Settings settings)
    : _settings(settings),
      _blockSize(std::max(16, sampleRate / kBlocksPerSecond)),
      _blocksNeeded(
          std::max(1, static_cast<int>(std::lround(settings.sustainSeconds * kBlocksPerSecond)))) {
    _block.reserve(static_cast<size_t>(_blockSize));
}

void BreathDetector::Reset() {
    _block.clear();
    _run = 0;
    _misses = 0;
    _heard = false;
}

BreathDetector::BlockMeasures BreathDetector::Measure(const float* x, int n) {
    BlockMeasures m;
    if (n <= kOrder) return m;
    double mean = 0;
    for (int i = 0; i < n; ++i) mean += x[i];
    mean /= n;
    // Autocorrelation of the centred block at lags 0..kOrder, and its zero crossings.
    double r[kOrder + 1] = {};
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        double v = x[i] - mean;
        for (int lag = 0; lag <= kOrder && lag <= i; ++lag) r[lag] += v * (x[i - lag] - mean);
        if (i > 0 && (v >= 0) != (x[i - 1] - mean >= 0)) ++crossings;
    }
    m.level = static_cast<float>(std::sqrt(r[0] / n));
    m.zeroCrossingRate = static_cast<float>(crossings) / static_cast<float>(n - 1);
    if (r[0] <= 1e-12) return m;
    // Levinson-Durbin: the error energy after each order; a perfectly predictable block stops
    // early with a huge gain.
    double a[kOrder + 1] = {1};
    double error = r[0];
    for (int order = 1; order <= kOrder; ++order) {
        double acc = r[order];
        for (int j = 1; j < order; ++j) acc += a[j] * r[order - j];
        double k = -acc / error;
        double next[kOrder + 1];
        for (int j = 0; j <= kOrder; ++j) next[j] = a[j];
        for (int j = 1; j < order; ++j) next[j] = a[j] + k * a[order - j];
        next[order] = k;
        for (int j = 0; j <= kOrder; ++j) a[j] = next[j];
        error *= 1 - k * k;
        if (error <= r[0] * 1e-9) {
            error = r[0] * 1e-9;
            break;
        }
    }
    m.predictionGain = static_cast<float>(r[0] / error);
    return m;
}

bool BreathDetector::IsBreath(const BlockMeasures& m) const {
    return m.level >= _settings.minLevel && m.zeroCrossingRate >= _settings.minZeroCrossingRate &&
           m.predictionGain <= _settings.maxPredictionGain;
}

bool BreathDetector::Feed(const float* samples, int count) {
    bool heard = false;
    for (int i = 0; i < count; ++i) {
        _block.push_back(samples[i]);
        if (static_cast<int>(_block.size()) < _blockSize) continue;
        bool wasHeard = _heard;
        Judge();
        if (_heard && !wasHeard) heard = true;
        _block.clear();
    }
    return heard;
}

void BreathDetector::Judge() {
    _last = Measure(_block.data(), static_cast<int>(_block.size()));
    if (IsBreath(_last)) {
        ++_run;
        _misses = 0;
        if (_run >= _blocksNeeded) _heard = true;
        return;
    }
    // One odd block inside a breath is forgiven; two in a row end it.
    if (_run > 0 && ++_misses <= 1) return;
    _run = 0;
    _misses = 0;
    _heard = false;
}

}  // namespace Game
