// Generated recordings for the microphone tests, 16 kHz mono: a breath (low-passed noise with a
// soft start and end), near silence, a sung/spoken vowel (harmonics of 120 Hz shaped by three
// formants), a whistle (a sine near 1.8 kHz with vibrato) and a chord of piano-like notes. Noise
// comes from a fixed-seed generator, so every run hears the same recording.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Testing {

inline constexpr int kRecordingRate = 16000;

class Noise {
public:
    explicit Noise(uint32_t seed = 12345) : _state(seed) {}
    // Uniform in -1..1.
    float Next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<int32_t>(_state)) / 2147483648.0f;
    }

private:
    uint32_t _state;
};

inline std::vector<float> Silence(double seconds, float level = 0.002f) {
    Noise noise(7);
    std::vector<float> out(static_cast<size_t>(seconds * kRecordingRate));
    for (float& s : out) s = level * noise.Next();
    return out;
}

// Breath noise at about `rms`, with 40 ms fades at both ends.
inline std::vector<float> Breath(double seconds, float rms = 0.2f) {
    Noise noise(99);
    std::vector<float> out(static_cast<size_t>(seconds * kRecordingRate));
    float low = 0;
    const float fade = 0.04f * kRecordingRate;
    for (size_t i = 0; i < out.size(); ++i) {
        low = 0.55f * low + 0.45f * noise.Next();
        float edge = std::min(
            {1.0f, static_cast<float>(i) / fade, static_cast<float>(out.size() - i) / fade});
        out[i] = low * rms * 2.6f * edge;
    }
    return out;
}

inline std::vector<float> Vowel(double seconds, float rms = 0.2f) {
    Noise noise(3);
    std::vector<float> out(static_cast<size_t>(seconds * kRecordingRate));
    auto formant = [](double f, double centre, double width) {
        return std::exp(-0.5 * (f - centre) * (f - centre) / (width * width));
    };
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRecordingRate;
        double f0 = 120.0 * (1 + 0.01 * std::sin(2 * M_PI * 5 * t));
        phase += 2 * M_PI * f0 / kRecordingRate;
        double v = 0;
        for (int h = 1; h * 120 < 4000; ++h) {
            double f = h * 120.0;
            double a = formant(f, 700, 130) + 0.5 * formant(f, 1200, 150) +
                       0.3 * formant(f, 2600, 200) + 0.03;
            v += a * std::sin(h * phase);
        }
        out[i] = static_cast<float>(v * rms * 0.9 + 0.005 * noise.Next());
    }
    return out;
}

inline std::vector<float> Whistle(double seconds, float rms = 0.2f) {
    Noise noise(5);
    std::vector<float> out(static_cast<size_t>(seconds * kRecordingRate));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRecordingRate;
        phase += 2 * M_PI * (1800 + 30 * std::sin(2 * M_PI * 5 * t)) / kRecordingRate;
        out[i] = static_cast<float>(rms * 1.41 * std::sin(phase) + 0.01 * noise.Next());
    }
    return out;
}

// C, E and G with four falling harmonics each.
inline std::vector<float> Chord(double seconds, float rms = 0.2f) {
    std::vector<float> out(static_cast<size_t>(seconds * kRecordingRate));
    const double notes[] = {261.6, 329.6, 392.0};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRecordingRate;
        double v = 0;
        for (double f : notes)
            for (int h = 1; h <= 4; ++h) v += std::sin(2 * M_PI * f * h * t) / (h * h);
        out[i] = static_cast<float>(v * rms * 0.45);
    }
    return out;
}

inline std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes the samples as a 16-bit PCM WAV file.
inline void WriteRecording(const std::filesystem::path& path, const std::vector<float>& samples,
                           int rate = kRecordingRate) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (float s : samples) {
        float c = std::max(-1.0f, std::min(1.0f, s));
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
}

}  // namespace Testing
